package com.quorvik.Brenvale;

import android.app.Activity;
import android.content.ContentResolver;
import android.content.Intent;
import android.database.Cursor;
import android.net.Uri;
import android.os.Bundle;
import android.provider.OpenableColumns;
import android.widget.Toast;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity. SDL's activity runs the game (libbrenvale.so, whose
 * SDL_main it calls on a thread of its own); this class adds the host the
 * game calls to move save files out of the app and into it, through the
 * system's document picker.
 *
 * The game asks for a list of importable files and later names one of them;
 * the picker chooses a single document, so the list it is answered with
 * holds just that one. An import is checked by the game's own rule before
 * it replaces the slot (ImportStagedFile).
 */
public class Brenvale extends SDLActivity {
    private static final int PICK_EXPORT_DESTINATION = 0x4201;
    private static final int PICK_IMPORT_DOCUMENT = 0x4202;
    /** One byte over the largest save the game reads: enough to tell it is too large. */
    private static final int MAX_SAVE_BYTES = 4 * 1024 * 1024;

    private static volatile Brenvale current;
    /** The slot file waiting for its export destination (UI thread only). */
    private static String pendingExport;
    /** The document the player picked for import and the name the game was given for it. */
    private static volatile Uri pickedDocument;
    private static volatile String pickedName;

    // --- the game's side, exported by libbrenvale.so

    /** The importable files, names separated by ";". Any thread. */
    static native void SendImportFileList(String names);

    /** The slot was replaced by an import. Any thread. */
    static native void ImportEnd();

    /**
     * Checks the file at stagedPath as the game would load it and, when it is
     * a save, makes it the slot; otherwise tells the player why not. Removes
     * the staged file. The game's thread only.
     */
    static native void ImportStagedFile(String stagedPath, String slotPath);

    @Override
    protected String[] getLibraries() {
        // SDL's own library first; the last one is the one whose SDL_main runs.
        return new String[] {"SDL2", "brenvale"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    // --- called by the game, on its own thread

    /** Copies the slot file out: the player chooses where. */
    public static void JavaJniExportFile(String slotPath) {
        final Brenvale activity = current;
        if (activity == null) return;
        activity.runOnUiThread(() -> activity.pickExportDestination(slotPath));
    }

    /** Answers with SendImportFileList: the one document the player picks, or none. */
    public static void JavaJniGetImportFileList() {
        final Brenvale activity = current;
        if (activity == null) {
            SendImportFileList("");
            return;
        }
        activity.runOnUiThread(activity::pickImportDocument);
    }

    /** Copies the picked document over the slot, if the game would load it. */
    public static void JavaJniImportFile(String name, String slotPath) {
        final Brenvale activity = current;
        final Uri document = pickedDocument;
        File staged = activity != null ? new File(activity.getCacheDir(), "import-staged.json") : null;
        if (staged == null || document == null || name == null || !name.equals(pickedName)) {
            // Nothing was picked under that name: the game's check finds no file and says so.
            ImportStagedFile("", slotPath);
            return;
        }
        try (InputStream in = activity.getContentResolver().openInputStream(document);
             OutputStream out = new FileOutputStream(staged)) {
            if (in == null) throw new IOException("the picker's document cannot be read");
            copyAtMost(in, out, MAX_SAVE_BYTES + 1);
        } catch (IOException | SecurityException e) {
            staged.delete();
        }
        ImportStagedFile(staged.getAbsolutePath(), slotPath);
    }

    // --- the pickers, on the UI thread

    private void pickExportDestination(String slotPath) {
        pendingExport = slotPath;
        Intent intent = new Intent(Intent.ACTION_CREATE_DOCUMENT);
        intent.addCategory(Intent.CATEGORY_OPENABLE);
        intent.setType("application/json");
        intent.putExtra(Intent.EXTRA_TITLE, exportName(slotPath));
        startActivityForResult(intent, PICK_EXPORT_DESTINATION);
    }

    private void pickImportDocument() {
        Intent intent = new Intent(Intent.ACTION_OPEN_DOCUMENT);
        intent.addCategory(Intent.CATEGORY_OPENABLE);
        // Saves come back from other apps as JSON, text or plain bytes.
        intent.setType("*/*");
        startActivityForResult(intent, PICK_IMPORT_DOCUMENT);
    }

    @Override
    protected void onActivityResult(int requestCode, int resultCode, Intent data) {
        Uri chosen = resultCode == Activity.RESULT_OK && data != null ? data.getData() : null;
        if (requestCode == PICK_EXPORT_DESTINATION) {
            String slotPath = pendingExport;
            pendingExport = null;
            if (chosen != null && slotPath != null) export(slotPath, chosen);
        } else if (requestCode == PICK_IMPORT_DOCUMENT) {
            pickedDocument = chosen;
            pickedName = chosen != null ? listName(chosen) : null;
            // A cancelled pick is an empty list: the game shows no files.
            SendImportFileList(pickedName != null ? pickedName : "");
        } else {
            super.onActivityResult(requestCode, resultCode, data);
        }
    }

    // --- copies

    private void export(String slotPath, Uri destination) {
        final ContentResolver resolver = getContentResolver();
        new Thread(() -> {
            boolean done;
            try (InputStream in = new FileInputStream(slotPath);
                 OutputStream out = resolver.openOutputStream(destination, "wt")) {
                if (out == null) throw new IOException("the picker's document cannot be written");
                copyAtMost(in, out, Long.MAX_VALUE);
                done = true;
            } catch (IOException | SecurityException e) {
                done = false;
            }
            final int message = done ? R.string.export_done : R.string.export_failed;
            runOnUiThread(() -> Toast.makeText(this, message, Toast.LENGTH_SHORT).show());
        }, "save export").start();
    }

    private static long copyAtMost(InputStream in, OutputStream out, long limit) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        long total = 0;
        int n;
        while (total < limit && (n = in.read(buffer, 0, (int) Math.min(buffer.length, limit - total))) > 0) {
            out.write(buffer, 0, n);
            total += n;
        }
        return total;
    }

    /** "save2.json" exported now: "save2-20261225-223015.json", as the desktop names its exports. */
    private static String exportName(String slotPath) {
        String file = new File(slotPath).getName();
        int dot = file.lastIndexOf('.');
        String stem = dot > 0 ? file.substring(0, dot) : file;
        return stem + "-" + new SimpleDateFormat("yyyyMMdd-HHmmss", Locale.ROOT).format(new Date()) + ".json";
    }

    /** The document's name as the game's list shows it; ";" separates that list, so it goes. */
    private String listName(Uri document) {
        String name = null;
        try (Cursor cursor = getContentResolver().query(document,
                new String[] {OpenableColumns.DISPLAY_NAME}, null, null, null)) {
            if (cursor != null && cursor.moveToFirst()) name = cursor.getString(0);
        } catch (RuntimeException e) {
            name = null;
        }
        if (name == null || name.isEmpty()) name = "import.json";
        return name.replace(';', '_');
    }
}
