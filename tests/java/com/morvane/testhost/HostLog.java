package com.morvane.testhost;

import marrow.bridge.GameMessages;
import marrow.bridge.GamePlayer;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The memory of the stand-in host classes: every call they receive, the answers a test has set
 * for them, and the messages they send back when a given method is called. Tests read and script
 * it through the Java bridge.
 */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final Map<String, List<String[]>> replies = new HashMap<>();
    private static final java.util.Set<String> failing = new java.util.HashSet<>();

    private HostLog() {}

    /** Notes a call as one line, such as: com.morvane.ads_api.MainActivity.ShowBanner("a", "Bottom"). */
    public static void record(String owner, String method, Object... args) {
        List<String[]> toSend;
        synchronized (HostLog.class) {
            StringBuilder line = new StringBuilder(owner).append('.').append(method).append('(');
            for (int i = 0; i < args.length; ++i) {
                if (i > 0) line.append(", ");
                line.append(render(args[i]));
            }
            calls.add(line.append(')').toString());
            toSend = replies.get(method);
            if (failing.contains(method)) throw new IllegalStateException("the host failed in " + method);
        }
        if (toSend != null) sendFromAnotherThread(toSend);
    }

    /** Strings quoted, floats with an f, maps with their class and sorted entries. */
    static String render(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return "\"" + value + "\"";
        if (value instanceof Float) return value + "f";
        if (value instanceof Map) {
            StringBuilder text = new StringBuilder(value.getClass().getName()).append('{');
            boolean first = true;
            for (Map.Entry<?, ?> entry : new TreeMap<>((Map<?, ?>) value).entrySet()) {
                if (!first) text.append(", ");
                first = false;
                text.append(render(entry.getKey())).append('=').append(render(entry.getValue()));
            }
            return text.append('}').toString();
        }
        return String.valueOf(value);
    }

    /** Every call since the last take, one a line, oldest first; the log is left empty. */
    public static synchronized String take() {
        String text = String.join("\n", calls);
        calls.clear();
        return text;
    }

    /** Forgets calls, answers and replies; a fresh stand-in activity becomes the current one. */
    public static synchronized void reset() {
        GamePlayer.currentActivity = new com.morvane.ads_api.MainActivity();
        calls.clear();
        answers.clear();
        replies.clear();
        failing.clear();
    }

    /** From now on, a call of method throws, as a host whose SDK fails would. */
    public static synchronized void failOn(String method) { failing.add(method); }

    public static synchronized void answer(String method, String value) { answers.put(method, value); }
    public static synchronized void answer(String method, int value) { answers.put(method, value); }
    public static synchronized void answer(String method, float value) { answers.put(method, value); }
    public static synchronized void answer(String method, boolean value) { answers.put(method, value); }

    /** Whenever method is called, the host sends this message back, from a thread of its own. */
    public static synchronized void replyTo(String method, String object, String message, String argument) {
        replies.computeIfAbsent(method, k -> new ArrayList<>()).add(new String[] {object, message, argument});
    }

    static synchronized String stringAnswer(String method) {
        Object value = answers.get(method);
        return value instanceof String ? (String) value : "";
    }

    static synchronized int intAnswer(String method) {
        Object value = answers.get(method);
        return value instanceof Integer ? (Integer) value : 0;
    }

    static synchronized float floatAnswer(String method) {
        Object value = answers.get(method);
        return value instanceof Float ? (Float) value : 0f;
    }

    static synchronized boolean boolAnswer(String method) {
        Object value = answers.get(method);
        return value instanceof Boolean && (Boolean) value;
    }

    /** As an SDK does, answers on another thread; waits for it, so the message is queued on return. */
    private static void sendFromAnotherThread(List<String[]> messages) {
        Thread sender = new Thread(() -> {
            for (String[] m : messages) GameMessages.send(m[0], m[1], m[2]);
        });
        sender.start();
        try {
            sender.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
