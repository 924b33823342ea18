package com.morvane.testhost;

import marrow.bridge.GameMessages;
import java.util.Map;

/** Methods and fields of every kind, for testing the bridge itself. */
public class Probe {
    public static final String NAME = "\u63a2\u9488 \ud83e\uddea";  // 探针 and a test-tube emoji
    public static int COUNT = 42;
    public static long BIG = 1L << 40;
    public static float RATIO = 0.25f;
    public static double PRECISE = 0.1;
    public static boolean FLAG = true;
    public static short SMALL = 7;
    public static Probe SHARED = new Probe("shared");
    public static String NOTHING = null;
    public int own = 1;

    private final String name;

    public Probe() { this("anonymous"); }
    public Probe(String name) { this.name = name; }
    public Probe(int number) { this("number " + number); }

    public String name() { return name; }
    public String greet(String who) { return name + " greets " + who; }
    public int add(int a, int b) { return a + b; }
    public void fail() { throw new IllegalStateException("always"); }

    public static boolean not(boolean value) { return !value; }
    public static int twice(int value) { return 2 * value; }
    public static long twice(long value) { return 2 * value; }
    public static float half(float value) { return value / 2; }
    public static double half(double value) { return value / 2; }
    public static String echo(String value) { return value; }
    public static String mix(String s, int i, long l, float f, double d, boolean z) {
        return s + "|" + i + "|" + l + "|" + f + "|" + d + "|" + z;
    }
    public static byte oneByte() { return 5; }
    public static char letter() { return 'A'; }
    public static void nothingBack() {}
    public static Object nullObject() { return null; }
    public static Object textAsObject() { return "held as Object"; }
    public static Probe make(String name) { return new Probe(name); }

    // Overloads: the most specific one that fits the arguments is called.
    public static String pick(int value) { return "int"; }
    public static String pick(long value) { return "long"; }
    public static String pick(String value) { return "String"; }
    public static String pick(Object value) { return "Object"; }
    public static String pick(Map<?, ?> value) { return "Map"; }

    public static int size(Map<?, ?> map) { return map == null ? -1 : map.size(); }
    public static String get(Map<String, String> map, String key) { return map.get(key); }

    // Unicode: what Java sees of a text, and a text made in Java.
    public static int units(String text) { return text.length(); }
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(cp -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(cp)));
        return out.toString();
    }
    public static String unicode() { return "\u89e3\u7ef3 \ud83c\udf89"; }  // 解绳 and a party popper

    public static void fail(String why) { throw new IllegalArgumentException(why); }
    public static int failInt() { throw new UnsupportedOperationException(); }

    /** Sends count messages numbered from 0 from one new thread, and waits for it. */
    public static void sendInOrder(String object, String method, int count) throws InterruptedException {
        Thread sender = new Thread(() -> {
            for (int i = 0; i < count; ++i) GameMessages.send(object, method, Integer.toString(i));
        });
        sender.start();
        sender.join();
    }

    /** Sends a message on the calling thread. */
    public static void sendNow(String object, String method, String argument) {
        GameMessages.send(object, method, argument);
    }
}
