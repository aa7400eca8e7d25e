package com.quorvik.Brenvale;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * The test's Java host: the static methods the game calls and the two native
 * methods it answers through, with the game's signatures. It records every
 * call and answers the way a real host may: the file list at once on the
 * calling thread, the end of an import later from a thread of its own.
 */
public final class Brenvale {
    static {
        System.loadLibrary("brenvale");
    }

    private static final List<String> calls = new ArrayList<>();
    private static String importList = "";
    private static Thread copier;

    private Brenvale() {}

    public static void JavaJniExportFile(String slotPath) {
        record("JavaJniExportFile", slotPath);
    }

    public static void JavaJniGetImportFileList() {
        record("JavaJniGetImportFileList");
        SendImportFileList(importList);
    }

    public static void JavaJniImportFile(String name, String slotPath) {
        record("JavaJniImportFile", name, slotPath);
        Thread worker = new Thread(Brenvale::ImportEnd, "import-copy");
        synchronized (Brenvale.class) {
            copier = worker;
        }
        worker.start();
    }

    public static native void SendImportFileList(String list);

    public static native void ImportEnd();

    // --- for the test -------------------------------------------------------

    public static synchronized void setImportList(String list) {
        importList = list;
    }

    /** The calls so far, one a line, fields split by '|', as UTF-8; the record is emptied. */
    public static synchronized byte[] takeCalls() {
        String text = String.join("\n", calls);
        calls.clear();
        return text.getBytes(StandardCharsets.UTF_8);
    }

    /** Waits for the import's answer thread; false when there was none or it hung. */
    public static boolean awaitCopier() throws InterruptedException {
        Thread worker;
        synchronized (Brenvale.class) {
            worker = copier;
            copier = null;
        }
        if (worker == null) return false;
        worker.join(5000);
        return !worker.isAlive();
    }

    /** The end of an import with no question asked, from the calling thread. */
    public static void answerImportEnd() {
        ImportEnd();
    }

    private static synchronized void record(String method, String... args) {
        StringBuilder line = new StringBuilder(method);
        for (String arg : args) line.append('|').append(arg);
        calls.add(line.toString());
    }
}
