package com.morvane.testhost;

/** The answers a test set with HostLog.answer, by method name; unset ones are false, 0 or "". */
public final class Answers {
    private Answers() {}

    public static String string(String method) { return HostLog.stringAnswer(method); }
    public static int integer(String method) { return HostLog.intAnswer(method); }
    public static float real(String method) { return HostLog.floatAnswer(method); }
    public static boolean bool(String method) { return HostLog.boolAnswer(method); }
}
