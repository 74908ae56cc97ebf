package SiGMLPlus;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

// Test stand-in for the SiGML+ converter. The test chooses what it does through
// ORVIK_CONVERTER_MODE:
//   echo (default)  prints the input file's bytes
//   file:PATH       prints the bytes of PATH
//   fail:CODE       prints a little text on both outputs and exits with CODE
//   failon:TEXT     like fail:3 when the input holds TEXT, else echo
//   signal:NAME     prints a little text, then is killed by the signal NAME
//   empty           prints nothing
//   hang:SECONDS    does nothing for that long, then echoes
//   flood:BYTES:CODE  prints that many bytes of text and exits with CODE
// With ORVIK_CONVERTER_LOG naming a folder, each run leaves there run-N.args
// (its arguments, one a line), run-N.input (the input file's bytes) and
// run-N.pid (its process id).
public class Convert {
    public static void main(String[] args) throws IOException, InterruptedException {
        if (args.length != 1) {
            System.err.println("usage: SiGMLPlus.Convert <input file>");
            System.exit(64);
        }
        byte[] input = Files.readAllBytes(Paths.get(args[0]));
        log(args, input);

        String mode = System.getenv("ORVIK_CONVERTER_MODE");
        if (mode == null || mode.isEmpty())
            mode = "echo";
        if (mode.startsWith("failon:")) {
            String marker = mode.substring("failon:".length());
            mode = new String(input, StandardCharsets.UTF_8).contains(marker) ? "fail:3" : "echo";
        }
        if (mode.startsWith("hang:")) {
            try {
                Thread.sleep(1000L * Long.parseLong(mode.substring("hang:".length())));
            } catch (InterruptedException e) {
                System.exit(66);
            }
            mode = "echo";
        }
        if (mode.equals("echo")) {
            print(input);
        } else if (mode.startsWith("file:")) {
            print(Files.readAllBytes(Paths.get(mode.substring("file:".length()))));
        } else if (mode.startsWith("fail:")) {
            System.out.print("conversion failed");
            System.out.flush();
            System.err.print(" (details)");
            System.exit(Integer.parseInt(mode.substring("fail:".length())));
        } else if (mode.startsWith("signal:")) {
            System.out.print("conversion failed");
            System.out.flush();
            String pid = Long.toString(ProcessHandle.current().pid());
            new ProcessBuilder("sh", "-c", "kill -" + mode.substring("signal:".length()) + " " + pid).start().waitFor();
            Thread.sleep(60000); // the signal ends it before
            System.exit(66);
        } else if (mode.startsWith("flood:")) {
            String[] parts = mode.substring("flood:".length()).split(":");
            flood(Long.parseLong(parts[0]));
            System.exit(Integer.parseInt(parts[1]));
        } else if (!mode.equals("empty")) {
            System.err.println("unknown mode " + mode);
            System.exit(65);
        }
    }

    private static void print(byte[] bytes) {
        System.out.write(bytes, 0, bytes.length);
        System.out.flush();
    }

    // Lines of 99 letters and a line feed, cut to the byte count.
    private static void flood(long count) {
        byte[] line = new byte[100];
        for (int i = 0; i < 99; ++i)
            line[i] = (byte) ('a' + i % 26);
        line[99] = '\n';
        for (long left = count; left > 0; left -= line.length)
            System.out.write(line, 0, (int) Math.min(left, line.length));
        System.out.flush();
    }

    private static void log(String[] args, byte[] input) throws IOException {
        String folder = System.getenv("ORVIK_CONVERTER_LOG");
        if (folder == null || folder.isEmpty())
            return;
        int run = 1;
        while (Files.exists(Paths.get(folder, "run-" + run + ".args")))
            ++run;
        Files.write(Paths.get(folder, "run-" + run + ".input"), input);
        Files.write(Paths.get(folder, "run-" + run + ".args"), String.join("\n", args).getBytes(StandardCharsets.UTF_8));
        // Last: a test that sees the id knows the run is recorded whole.
        Files.write(Paths.get(folder, "run-" + run + ".pid"),
            Long.toString(ProcessHandle.current().pid()).getBytes(StandardCharsets.UTF_8));
    }
}
