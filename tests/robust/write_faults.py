#!/usr/bin/env python3
"""Failing disk under marevold-cli: for every file the game writes (saved game, users file, map,
settings, log), each call on the way to the disk is made to fail in turn — the n-th open, write,
fsync, rename and close for every n the save makes, then a full disk from every n-th write on, and, where a tmpfs can be mounted, a real full disk.

After each run the data folder holds, for every file, either the content it had before or the
whole new content of a run without faults (a log: the previous one, or the first lines of the
clean run's log, each whole), no temporary file is left, the program showed the error once for
each file it could not write, answered the commands after it and ended normally.

    write_faults.py MAREVOLD_CLI FAULT_SHIM.so
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

CLI, SHIM = sys.argv[1], os.path.abspath(sys.argv[2])

# name: (script that makes the previous files, script that writes the new ones)
SCENARIOS = {
    "saved game": (
        "set pause 0\nmap generate\nmap apply\nclick computer А1\nsave\nsettings save\n",
        "map generate\nmap apply\nclick computer Д5\nclick computer Е6\nsave\n",
    ),
    "users file": (
        "users\nusers press add\ndialog yes Ivan secret1\nusers press exit\nsettings save\n",
        "users\nusers press add\ndialog yes Nemo nautilus\nusers press exit\n",
    ),
    "map": (
        "map generate\nmap save\nmap cancel\nsettings save\n",
        "map generate\nmap save\nmap cancel\n",
    ),
    "settings": (
        "settings save\n",
        "set level 3\nset mine 55\nset separation on\nsettings save\n",
    ),
    "log": (
        "set log on\nnew\nsettings save\n",
        "map generate\nmap apply\n"
        + "".join(f"click computer {c}{r}\n" for c in "АБВГ" for r in (1, 5, 9)),
    ),
}
# Answered after the save: the program keeps running.
TAIL = "state\nquit\n"
OPS = ["open", "write", "fsync", "rename", "close"]
FILLER = "filler.bin"
PAGE = 4096
STAMP = re.compile(rb"^\[[^\]]*\] >> ")


def snapshot(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


def run(folder, script, seed, env_extra=None):
    env = dict(os.environ)
    env.pop("LD_PRELOAD", None)
    if env_extra:
        env.update(env_extra)
        env["LD_PRELOAD"] = SHIM
        # The sanitizers' runtime is then not the first library; it works all the same.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    result = subprocess.run(
        [CLI, "--data-dir", folder, "--seed", str(seed)],
        input=script.encode(),
        capture_output=True,
        env=env,
        timeout=120,
    )
    return result


def log_lines(data):
    return [STAMP.sub(b"", line) for line in data.split(b"\r\n")[:-1]]




def check(label, folder, before, clean, result, may_succeed=False):
    problems = []
    out = result.stdout.decode(errors="replace")
    errors = [line for line in out.splitlines() if line.startswith("error:")]
    if result.returncode != 0:
        problems.append(f"exit status {result.returncode}: {result.stderr.decode()[-400:]}")
    # One error line per file that failed: a full disk may refuse the log and the save alike.
    if (not errors and not may_succeed) or len(set(errors)) != len(errors):
        problems.append(f"{len(errors)} error lines: {errors[:3]}")
    after_error = out.split(errors[-1])[-1] if errors else out
    if "GamePhase=" not in after_error:
        problems.append("no answer to the command after the failure")
    after = snapshot(folder)
    after.pop(FILLER, None)
    if may_succeed and not errors:
        unwritten = [n for n in clean if n != "mrvd.log" and after.get(n) != clean[n]]
        if "mrvd.log" in clean and len(log_lines(after.get("mrvd.log", b""))) != len(
            log_lines(clean["mrvd.log"])
        ):
            unwritten.append("mrvd.log")
        if unwritten:
            problems.append(f"no error shown, yet not written: {', '.join(unwritten)}")
    for name, data in after.items():
        if name == "mrvd.log":
            whole = data == b"" or data.endswith(b"\r\n")
            lines = log_lines(data)
            first_lines = lines == log_lines(clean.get(name, b""))[: len(lines)]
            if data != before.get(name) and (not whole or not first_lines):
                problems.append(f"{name}: not the first lines of the clean log: {data[-60:]!r}")
        elif name not in before and name not in clean:
            problems.append(f"left behind: {name}")
        elif data != before.get(name) and data != clean.get(name):
            problems.append(f"{name}: neither the previous file nor the new one ({len(data)} bytes)")
    for name in before:
        if name not in after and name in clean:
            problems.append(f"{name}: lost")
    return [f"{label}: {p}" for p in problems]


def mount_tmpfs(path):
    """A small tmpfs of its own, where the machine lets us mount one (root, no container
    limits); None otherwise."""
    os.makedirs(path, exist_ok=True)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", path],
                             capture_output=True)
    return path if mounted.returncode == 0 else None


def fill_leaving(folder, free_pages):
    """Fills the file system of `folder` up, then gives back `free_pages` pages."""
    filler = os.path.join(folder, FILLER)
    with open(filler, "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"\0" * PAGE)
        except OSError:
            pass
    size = os.path.getsize(filler)
    os.truncate(filler, max(0, size - free_pages * PAGE))


def full_disk(work, scenario, prepare_dir, before, clean, act):
    """A real full disk: the data folder on a small tmpfs, filled up to a few free pages."""
    tiny = mount_tmpfs(os.path.join(work, "tiny"))
    if tiny is None:
        return None, []
    tried, failures = 0, []
    try:
        for free_pages in range(0, 4):
            folder = os.path.join(tiny, "data")
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(prepare_dir, folder)
            fill_leaving(folder, free_pages)
            result = run(folder, act + TAIL, 2)
            tried += 1
            label = f"{scenario} full tmpfs, {free_pages} pages free"
            # A file that gave its pages back (the log starting anew) may make room for the rest.
            failures += check(label, folder, before, clean, result, may_succeed=True)
            shutil.rmtree(folder, ignore_errors=True)
    finally:
        subprocess.run(["umount", tiny], capture_output=True)
    return tried, failures


def main():
    work = tempfile.mkdtemp(prefix="marevold-faults-")
    tried = 0
    failures = []
    try:
        for scenario, (prepare, act) in SCENARIOS.items():
            base = os.path.join(work, "base")
            shutil.rmtree(base, ignore_errors=True)
            os.makedirs(base)
            prepared = run(base, prepare + "quit\n", 1)
            assert prepared.returncode == 0 and b"error:" not in prepared.stdout, prepared.stdout
            before = snapshot(base)
            clean_dir = os.path.join(work, "clean")
            shutil.rmtree(clean_dir, ignore_errors=True)
            shutil.copytree(base, clean_dir)
            clean_run = run(clean_dir, act + TAIL, 2)
            assert clean_run.returncode == 0 and b"error:" not in clean_run.stdout, clean_run.stdout
            clean = snapshot(clean_dir)
            changed = sorted(n for n in clean if clean[n] != before.get(n))
            assert changed, f"{scenario}: the clean run wrote nothing"
            modes = [(op, {}) for op in OPS]
            modes += [(op, {"FAULT_ERRNO": "ENOSPC"}) for op in ("write", "fsync", "close")]
            modes += [("write", {"FAULT_FULL": "1"})]
            counts = []
            for op, extra in modes:
                n = 0
                while True:
                    n += 1
                    folder = os.path.join(work, "run")
                    shutil.rmtree(folder, ignore_errors=True)
                    shutil.copytree(base, folder)
                    env = {"FAULT_DIR": folder, "FAULT_OP": op, "FAULT_AT": str(n)}
                    env.update(extra)
                    result = run(folder, act + TAIL, 2, env)
                    if b"fault-shim: fired" not in result.stderr:
                        break
                    tried += 1
                    label = f"{scenario} {op} #{n} {extra or ''}".strip()
                    failures += check(label, folder, before, clean, result)
                counts.append(f"{op}{'(' + ','.join(extra.values()) + ')' if extra else ''}:{n - 1}")
            print(f"{scenario}: writes {', '.join(changed)}; faults per call {' '.join(counts)}")
            full_runs, full_failures = full_disk(work, scenario, base, before, clean, act)
            if full_runs is None:
                print(f"{scenario}: no tmpfs could be mounted here; the full disk is the shim's")
            else:
                tried += full_runs
                failures += full_failures
                print(f"{scenario}: a full tmpfs with 0..3 pages left: {full_runs} runs")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"injected faults: {tried}, problems: {len(failures)}")
    for line in failures:
        print("  " + line)
    return 1 if failures or tried == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
