package marrow.bridge;

/**
 * Sends a message from Java to a named object of the game's scene: the game calls the method of
 * that name on the object's components, with the text argument, on its main thread between frames.
 * Safe to call from any thread; the message waits in the game's queue until then.
 */
public final class GameMessages {
    private GameMessages() {}

    /** Registered by the game when it opens its Java bridge. */
    public static native void send(String object, String method, String argument);
}
