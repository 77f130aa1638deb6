#!/usr/bin/env python3
"""The shipped morphology books beside Debian's lttoolbox generator, in one run.

bench_morph --paradigm-times times every paradigm of the shipped books and gives its forms. For every
language that has an installed apertium pair with an analyser and a generator of it, lt-proc's analyser
reads those forms; the readings whose lemma is the paradigm's word and whose first tag is of the
paradigm's word class are that lemma's paradigm in lttoolbox (all of them, also the readings that the
books do not give). lt-proc -g then generates the paradigms of all such lemmas, the input repeated until
the run takes a second or more; its start-up (the same run on an empty input) is taken off. Printed per
language and word class: the lemmas compared, this engine's median and mean time per paradigm and per
form, lt-proc's mean per paradigm and per form, and the ratios (this engine / lt-proc).

usage: ltproc.py [BENCH_MORPH]     (default: build/bench/morph/bench_morph beside this tree)
"""

import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
APERTIUM = "/usr/share/apertium"

# language code -> (analyser, generator), relative to the apertium data directory
PAIRS = {
    "nl": ("apertium-afr-nld/nld-afr.automorf.bin", "apertium-afr-nld/afr-nld.autogen.bin"),
    "en": ("apertium-eng-spa/eng-spa.automorf.bin", "apertium-eng-spa/spa-eng.autogen.bin"),
    "fr": ("apertium-fr-es/fr-es.automorf.bin", "apertium-fr-es/es-fr.autogen.bin"),
    "es": ("apertium-eng-spa/spa-eng.automorf.bin", "apertium-eng-spa/eng-spa.autogen.bin"),
    "it": ("apertium-spa-ita/ita-spa.automorf.bin", "apertium-spa-ita/spa-ita.autogen.bin"),
}

# part of speech of the word databases -> (class name, first tags of lttoolbox readings of that class)
CLASSES = {
    4: ("verb", ("vblex", "vbser", "vbhaver", "vbmod", "vaux")),
    7: ("noun", ("n",)),
    9: ("adjective", ("adj",)),
    10: ("adjective", ("adj",)),
}


def paradigm_times(bench):
    out = subprocess.run([bench, "--paradigm-times"], check=True, capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        f = line.split("\t")
        rows.append({"lang": f[0], "pos": int(f[1]), "word": f[2], "code": f[3], "forms": int(f[5]),
                     "us": float(f[6]), "texts": f[7:]})
    return rows


def words_of(texts):
    """The words of the forms, without their labels ("[yo] ") and separators."""
    words = set()
    for t in texts:
        t = re.sub(r"\[[^\]]*\]", " ", t)
        for w in re.split(r"[\s,;/()]+", t):
            if w and w != "-":
                words.add(w)
    return words


def analyse(analyser, words):
    """word -> its readings (lemma<tag><tag>...) by lt-proc's analyser."""
    words = sorted(words)
    out = subprocess.run(["lt-proc", analyser], input="\n".join(words) + "\n", check=True,
                         capture_output=True, text=True).stdout
    readings = {}
    for unit in re.findall(r"\^([^$]*)\$", out):
        parts = unit.split("/")
        readings[parts[0]] = parts[1:]
    return readings


def run_generator(generator, text):
    start = time.perf_counter()
    subprocess.run(["lt-proc", "-g", generator], input=text, check=True, capture_output=True, text=True)
    return time.perf_counter() - start


def time_generator(generator, units):
    """Seconds per run of lt-proc -g over units, start-up taken off."""
    one = "".join("^%s$\n" % u for u in units)
    startup = min(run_generator(generator, "") for _ in range(5))
    repeat = 1
    while True:
        elapsed = run_generator(generator, one * repeat)
        if elapsed - startup >= 1.0 or repeat >= 4096:
            break
        repeat *= 2
    best = min(run_generator(generator, one * repeat) for _ in range(3))
    return max(best - startup, 0.0) / repeat


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build", "bench", "morph",
                                                                  "bench_morph")
    if not os.path.exists(os.path.join(APERTIUM)) or subprocess.run(["which", "lt-proc"],
                                                                   capture_output=True).returncode != 0:
        print("lt-proc or the apertium data are not installed (make bench installs them)")
        return 1
    rows = paradigm_times(bench)
    print("%-4s %-10s %7s | %10s %10s %10s | %10s %10s | %8s %8s" %
          ("lang", "class", "lemmas", "med us/par", "mean us/p", "med us/frm", "lt us/par", "lt us/frm",
           "ratio/p", "ratio/f"))
    for lang, (analyser, generator) in PAIRS.items():
        analyser, generator = os.path.join(APERTIUM, analyser), os.path.join(APERTIUM, generator)
        if not (os.path.exists(analyser) and os.path.exists(generator)):
            continue
        mine = [r for r in rows if r["lang"] == lang and r["pos"] in CLASSES and " " not in r["word"]
                and r["forms"] > 0]
        readings = analyse(analyser, set().union(*(words_of(r["texts"]) for r in mine)))
        for name in sorted({c[0] for c in CLASSES.values()}):
            ours, units, lemmas = [], set(), set()
            for r in mine:
                cls, tags = CLASSES[r["pos"]]
                if cls != name:
                    continue
                found = set()
                for w in words_of(r["texts"]):
                    for reading in readings.get(w, []):
                        m = re.match(r"([^<]+)<([^>]+)>", reading)
                        if m and m.group(1) == r["word"] and m.group(2) in tags and "+" not in reading:
                            found.add(reading)
                if not found:
                    continue
                ours.append(r)
                lemmas.add(r["word"])
                units |= found
            if not ours:
                continue
            units = sorted(units)
            seconds = time_generator(generator, units)
            lt_paradigm = seconds * 1e6 / len(lemmas)
            lt_form = seconds * 1e6 / len(units)
            med_p = statistics.median(r["us"] for r in ours)
            mean_p = statistics.mean(r["us"] for r in ours)
            med_f = statistics.median(r["us"] / r["forms"] for r in ours)
            print("%-4s %-10s %7d | %10.2f %10.2f %10.3f | %10.2f %10.3f | %8.2f %8.2f" %
                  (lang, name, len(lemmas), med_p, mean_p, med_f, lt_paradigm, lt_form, med_p / lt_paradigm,
                   med_f / lt_form))
    return 0


if __name__ == "__main__":
    sys.exit(main())
