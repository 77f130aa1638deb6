#!/usr/bin/env python3
"""The installer from end to end, as a user meets it.

The distribution is assembled from the program directory (by the distribution target's own script)
into a scratch directory; its installer is started through PATH from another directory, with a scratch
HOME, on a private X server, and Enter is pressed on its window (the focus is on "Start kopiëren").
Then every installed file is compared with the build's (the program with the build's program stripped
as the distribution strips it), the menu entry is checked and validated, and the installed program is
started through the entry's Exec line in the entry's Path until its main window shows.

The program has no switch or variable that ends it after its start for a test, and on the offscreen
platform no window can be seen from outside the process; so the test runs a private Xvfb (on a display
number that the server picks itself), waits a bounded time for the window of the started process, and
ends the program with SIGTERM (SIGKILL only if it does not end within 10 s). It needs Xvfb and xdotool
(Debian's xvfb and xdotool, which the Makefile installs); without them it is skipped (exit 77).

usage: endtoend.py --cmake CMAKE --script DISTRIBUTION_CMAKE --program-dir DIR --szddpack SZDDPACK
                   --strip STRIP
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT = 30.0  # seconds for a window to show or a program to end


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def start_xserver():
    """A private Xvfb; returns (process, display)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    check(number.strip().isdigit(), "Xvfb did not start")
    return server, ":" + number.decode().strip()


def windows(env, name):
    """Ids of the windows whose name matches the pattern."""
    r = run(["xdotool", "search", "--name", name], env=env)
    return [w for w in r.stdout.split() if w.isdigit()]


def wait_for_window(env, name, pid, process):
    """The id of a window of the process pid whose name matches, within the wait."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        check(process.poll() is None, f"the program ended before its window {name!r} showed "
                                      f"(exit status {process.returncode})")
        for w in windows(env, name):
            owner = run(["xdotool", "getwindowpid", w], env=env).stdout.strip()
            if owner == str(pid):
                return w
        time.sleep(0.2)
    raise Failure(f"no window {name!r} of process {pid} within {WAIT:.0f} s")


def end_process(process):
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def desktop_entry(path):
    """The keys of the [Desktop Entry] group, values as written."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                group = line
            elif "=" in line and group == "[Desktop Entry]":
                key, value = line.split("=", 1)
                keys[key] = value
    return keys


def unescape_value(value):
    out, i = [], 0
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in escapes:
            out.append(escapes[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def exec_arguments(value):
    """The Exec key's command line as freedesktop.org's desktop entry format reads it (no field codes)."""
    text, args, i = unescape_value(value), [], 0
    while i < len(text):
        if text[i] == " ":
            i += 1
            continue
        arg = []
        if text[i] == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                    i += 1
                arg.append(text[i])
                i += 1
            check(i < len(text), f"Exec has an open quote: {value!r}")
            i += 1
        else:
            while i < len(text) and text[i] != " ":
                arg.append(text[i])
                i += 1
        a = "".join(arg)
        check("%" not in a.replace("%%", ""), f"Exec holds a field code: {value!r}")
        args.append(a.replace("%%", "%"))
    return args


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def main():
    parser = argparse.ArgumentParser()
    for option in ("--cmake", "--script", "--program-dir", "--szddpack", "--strip"):
        parser.add_argument(option, required=True)
    a = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return SKIPPED

    scratch = tempfile.mkdtemp(prefix="qv-endtoend-")
    server = None
    started = []
    try:
        dist = os.path.join(scratch, "distribution")
        r = run([a.cmake, f"-DPROGRAM_DIR={a.program_dir}", f"-DDISTRIBUTION_DIR={dist}",
                 f"-DSZDDPACK={a.szddpack}", f"-DSTRIP={a.strip}", "-P", a.script])
        check(r.returncode == 0, "the distribution could not be assembled:\n" + r.stdout + r.stderr)
        stripped = os.path.join(scratch, "quilvera.stripped")
        r = run([a.strip, "--strip-all", "-o", stripped, os.path.join(a.program_dir, "quilvera")])
        check(r.returncode == 0, "strip failed: " + r.stderr)

        server, display = start_xserver()
        home = os.path.join(scratch, "home")
        elsewhere = os.path.join(scratch, "elsewhere")
        os.makedirs(home)
        os.makedirs(elsewhere)
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "XDG_DATA_HOME", "QVDIR", "WAYLAND_DISPLAY")}
        env.update(HOME=home, DISPLAY=display, PATH=dist + os.pathsep + env.get("PATH", ""),
                   XDG_RUNTIME_DIR=scratch, QT_QPA_PLATFORM="xcb")

        # The installer, started by its name through PATH from another directory.
        installer = subprocess.Popen(["install"], cwd=elsewhere, env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        started.append(installer)
        w = wait_for_window(env, "^Quilvera installatie$", installer.pid, installer)
        run(["xdotool", "windowfocus", "--sync", w], env=env)
        run(["xdotool", "key", "--clearmodifiers", "Return"], env=env)
        try:
            out, _ = installer.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the installer did not end after Enter on its start button")
        check(installer.returncode == 0,
              f"the installer ended with status {installer.returncode}:\n{out.decode(errors='replace')}")

        # Every installed file is the build's.
        target = os.path.join(home, "qvdemo")
        check(os.path.isdir(target), "no target directory " + target)
        optional = ["quilvera.hlp", "quilvera.ini", "demo.doc"]
        data = [f"{lang}.{ext}" for lang in ("german", "english", "french", "spanish", "italian", "dutch")
                for ext in ("wdb", "mrf")]
        expected = {"quilvera"} | {f for f in ["quilvera.png", "quilvera.rsc"] + data + optional
                                   if os.path.exists(os.path.join(a.program_dir, f))}
        check(set(os.listdir(target)) == expected,
              f"installed {sorted(os.listdir(target))}, expected {sorted(expected)}")
        for name in sorted(expected):
            built = stripped if name == "quilvera" else os.path.join(a.program_dir, name)
            check(same_bytes(os.path.join(target, name), built), f"{name} differs from the build's")
        check(os.access(os.path.join(target, "quilvera"), os.X_OK), "the program is not executable")
        check(os.path.getsize(stripped) < os.path.getsize(os.path.join(a.program_dir, "quilvera")),
              "the distribution's program is not stripped")

        # The menu entry.
        entry = os.path.join(home, ".local", "share", "applications", "quilvera", "quilvera-demo-v2.0.desktop")
        check(os.path.exists(entry), "no menu entry " + entry)
        if shutil.which("desktop-file-validate"):
            r = run(["desktop-file-validate", entry])
            check(r.returncode == 0 and not r.stdout.strip(), "the entry does not validate:\n" + r.stdout + r.stderr)
        keys = desktop_entry(entry)
        check(keys.get("Name") == "Quilvera DEMO V2.0", f"Name is {keys.get('Name')!r}")
        check(unescape_value(keys.get("Path", "")) == target, f"Path is {keys.get('Path')!r}")
        check(unescape_value(keys.get("Icon", "")) == os.path.join(target, "quilvera.png"),
              f"Icon is {keys.get('Icon')!r}")
        command = exec_arguments(keys.get("Exec", ""))
        check(command == [os.path.join(target, "quilvera")], f"Exec runs {command!r}")

        # The installed program, started as the desktop starts it, shows its main window.
        program_env = {k: v for k, v in env.items() if k != "PATH"}
        program_env["PATH"] = os.environ.get("PATH", "")
        program = subprocess.Popen(command, cwd=unescape_value(keys["Path"]), env=program_env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(program)
        wait_for_window(program_env, "^Quilvera Demo$", program.pid, program)
        end_process(program)
        print("the distribution installs, and its menu entry starts the program")
        return 0
    except Failure as f:
        print("FAILED:", f)
        return 1
    finally:
        for p in started:
            end_process(p)
        if server is not None:
            end_process(server)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
