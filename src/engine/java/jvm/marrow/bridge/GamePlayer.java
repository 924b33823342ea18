package marrow.bridge;

/**
 * Where the game finds the host's current activity: the host sets it when its activity starts
 * (and again when a new one takes over), and the game reads the field to make instance calls on it.
 */
public final class GamePlayer {
    private GamePlayer() {}

    public static volatile Object currentActivity;
}
