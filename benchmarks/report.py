"""Runs the benchmark programs and prints their figures as a Markdown table."""

import argparse
import functools
import json
import os
import subprocess
import sys
from pathlib import Path
from statistics import median
from typing import NamedTuple

START_RUNS = 9
STALL_RUNS = 3
CONFIGURE_RUNS = 5
FRAME_MS = 16


class Row(NamedTuple):
    what: str
    figure: str
    floor: str
    target: str
    is_met: bool


class Programs:
    def __init__(self, folder):
        self.folder = folder

    def probe(self, name):
        return self._run("benchmark_probe", name)

    @functools.cached_property
    def starts(self):
        """Figures of the bare program and of the SDK's start, from fresh processes in turn."""
        bare, ours = zip(*((self._run("bare_program"), self.probe("start")) for _ in range(START_RUNS)))
        return bare, ours

    def _run(self, program, *arguments):
        environment = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
        done = subprocess.run([self.folder / program, *arguments], env=environment, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{program} {' '.join(arguments)} failed:\n{done.stderr}")
        return json.loads(done.stdout.splitlines()[-1])


def median_of(runs, name):
    return median(run[name] for run in runs)


def ratio_row(what, figure, floor, floor_name, limit):
    ratio = figure / floor
    return Row(what, f"{figure:.3g} ms, {ratio:.2f} times", f"{floor_name}: {floor:.3g} ms", f"at most {limit} times",
               ratio <= limit)


def frame(programs):
    floor, figure = (median_of(runs, "firstFrameMs") for runs in programs.starts)
    yield ratio_row("`start()` to the first painted frame", figure, floor, "a bare window", limit=3)


def memory(programs):
    limit = 25
    floor, figure = (median_of(runs, "residentMb") for runs in programs.starts)
    engine_runs = any(run["webEngineRuns"] for run in programs.starts[1])
    yield Row("memory at the schedule",
              f"{figure:.1f} MB, {figure - floor:.1f} MB more; web engine {'runs' if engine_runs else 'not started'}",
              f"a bare program: {floor:.1f} MB", f"at most {limit} MB more; no web engine",
              figure - floor <= limit and not engine_runs)


def keystroke(programs):
    for field, times in programs.probe("keystrokes").items():
        yield ratio_row(f"a keystroke to repaint, {field} field", times["ms"], times["floorMs"], "`QLineEdit`", limit=2)


def backend(programs):
    figures = programs.probe("backend")
    yield ratio_row("a warm backend call", figures["ms"], figures["floorMs"], "bare libcurl", limit=1.5)
    yield Row(f"handshakes in {figures['calls']} calls", str(figures["handshakes"]), "1",
              "one per host and HTTP session", figures["handshakes"] == 1)


def stall(programs):
    limit = 2 * FRAME_MS
    runs = [programs.probe("stalls") for _ in range(STALL_RUNS)]
    longest = [max(({"screen": screen, **times} for screen, times in run.items()), key=lambda each: each["ms"])
               for run in runs]
    middle = sorted(longest, key=lambda each: each["ms"])[STALL_RUNS // 2]
    yield Row("longest main-thread stall in a purchase",
              f"{middle['ms']:.1f} ms ({middle['cpuMs']:.1f} ms of CPU), on the way to: {middle['screen']}",
              f"a frame: {FRAME_MS} ms", f"at most {limit} ms", middle["ms"] <= limit)


def records(programs):
    figures = programs.probe("records")
    yield Row(f"the longest main-loop turn of a claim as the payment step makes it, off the main thread, while another "
              f"process holds the file for {figures['holdingMs']:.0f} ms",
              f"{figures['queuedHeldTurnMs']:.1f} ms (claimed after {figures['queuedHeldClaimedMs']:.0f} ms)",
              f"the file free: {figures['queuedFreeTurnMs']:.1f} ms",
              f"at most {FRAME_MS} ms more", figures["queuedHeldTurnMs"] - figures["queuedFreeTurnMs"] <= FRAME_MS)
    yield Row(f"the longest main-loop turn of a paid payment's settling, off the main thread, while another process "
              f"holds the file for {figures['holdingMs']:.0f} ms",
              f"{figures['settlingHeldTurnMs']:.1f} ms (written after {figures['settlingHeldWrittenMs']:.0f} ms)",
              f"the file free: {figures['settlingFreeTurnMs']:.1f} ms",
              f"at most {FRAME_MS} ms more", figures["settlingHeldTurnMs"] - figures["settlingFreeTurnMs"] <= FRAME_MS)


def views(programs):
    limit = FRAME_MS
    figures = programs.probe("plantedViews")
    floor = figures["views0Ms"]
    for count in (1000, 4000, 16000):
        figure = figures[f"views{count}Ms"]
        opened = figures[f"views{count}OpenedMs"]
        planted = f"{count:,}".replace(",", " ")
        yield Row(f"the longest main-loop turn from a purchase's records to its first claim, on a file with {planted} "
                  "planted views",
                  f"{figure:.1f} ms (opened off it in {opened:.1f} ms)",
                  f"a file without any: {floor:.1f} ms (opened in {figures['views0OpenedMs']:.1f} ms)",
                  f"at most {limit} ms more", figure - floor <= limit)


def configure(programs):
    limit = FRAME_MS
    runs = [programs.probe("configure") for _ in range(CONFIGURE_RUNS)]
    names = runs[0]["names"]
    figure, work = median_of(runs, "configureMs"), median_of(runs, "keyringWorkMs")
    yield Row(f"`configure()` on the main thread, with a real keyring and {names} names that a logout left to delete",
              f"{figure:.1f} ms", f"the keyring's work, off that thread: {work:.1f} ms", f"at most {limit} ms",
              figure <= limit)


def basket(programs):
    figures = programs.probe("basket")
    long_lines, short_lines = figures["longLines"], figures["shortLines"]
    long, short = figures["long"], figures["short"]
    yield ratio_row(f"a saved-card purchase of {long_lines:,} lines".replace(",", " "), long["ms"], short["ms"],
                    f"{short_lines} lines", limit=1.5)
    limit = 2 * FRAME_MS
    yield Row(f"longest main-thread stall in that purchase",
              f"{long['stallMs']:.1f} ms ({long['stallCpuMs']:.1f} ms of CPU), on the way to: {long['stalledStep']}",
              f"{short_lines} lines: {short['stallMs']:.1f} ms, on the way to: {short['stalledStep']}",
              f"at most {limit} ms", long["stallMs"] <= limit)


def challenge(programs):
    limit = 2 * FRAME_MS
    figures = programs.probe("challenge")
    long, ordinary = figures["long"], figures["ordinary"]
    yield Row(f"a challenge's first answer with a text of {figures['longTextMb']:g} MB, packed",
              f"refused in {long['ms']:.3g} ms; longest stall {long['stallMs']:.1f} ms ({long['stallCpuMs']:.1f} ms of CPU)",
              f"an ordinary answer: shown in {ordinary['ms']:.3g} ms, longest stall {ordinary['stallMs']:.1f} ms",
              f"a stall of at most {limit} ms", long["stallMs"] <= limit)


def hostile(programs):
    limit = 2 * FRAME_MS
    figures = programs.probe("hostileAnswers")
    ordinary = figures.pop("ordinaryRefusal")
    names = {"noOrder16Mib": "16 MiB, packed, that is no order", "refusal16Mib": "a refusal of 16 MiB, packed",
             "noOrder1Mib": "1 MiB, packed, that is no order", "refusal1Mib": "a refusal of 1 MiB, packed"}
    for name, answer in figures.items():
        yield Row(f"a backend answer to the order's creation of {names[name]}",
                  f"error screen in {answer['ms']:.3g} ms; longest stall {answer['stallMs']:.1f} ms "
                  f"({answer['stallCpuMs']:.1f} ms of CPU); memory peak {answer['peakGrowthMb']:+.0f} MB",
                  f"a small refusal: {ordinary['ms']:.3g} ms, longest stall {ordinary['stallMs']:.1f} ms, "
                  f"memory peak {ordinary['peakGrowthMb']:+.0f} MB",
                  f"a stall of at most {limit} ms", answer["stallMs"] <= limit)


# Each answer, and whether it is one that a real ACS could send, which must be shown rather than refused.
CHALLENGE_TEXTS = {
    "oneMarkedCharacter": ("a header of one character with 120 000 combining marks", False),
    "markedText": ("a text of 350 characters with 349 marks each", False),
    "joinedEmoji": ("a header of one emoji chain of 35 000 joiners", False),
    "longOptions": ("50 options of 5 000 characters", False),
    "unbrokenOption": ("an option of 240 000 characters without a space", False),
    "longAddedText": ("an out-of-band screen's added text of 16 000 characters, shown on return", False),
    "largestAllowed": ("every text and 50 options as long as they may be, of letters with 31 marks", True),
    "latinTitle": ("a text screen's button title of 45 Latin letters and spaces", True),
    "hebrewTitle": ("a text screen's button title of 45 Hebrew letters and spaces", True),
    "arabicTitle": ("a text screen's button title of 45 Arabic letters and spaces", True),
    "thaiTitle": ("a text screen's button title of 45 Thai characters", True),
    "myanmarTitle": ("a text screen's button title of 45 Myanmar characters", True),
    "khmerTitle": ("a text screen's button title of 45 Khmer consonants, each with one below it after a coeng", True),
    "tamilTitle": ("a text screen's button title of 45 Tamil consonants, each joined to one more by a virama", True),
    "familyHeader": ("a text screen's header of 23 family emoji of three people (184 code units)", True),
}


def challenge_texts(programs):
    limit = 2 * FRAME_MS
    figures = programs.probe("challengeTexts")
    ordinary = figures["ordinary"]
    for name, (description, is_real) in CHALLENGE_TEXTS.items():
        answer = figures[name]
        outcome = "refused" if answer["refused"] else "shown, and turned twice"
        target = f"{'shown, with ' if is_real else ''}a stall of at most {limit} ms"
        yield Row(f"a challenge's first answer with {description}",
                  f"{outcome}; longest stall {answer['stallMs']:.1f} ms ({answer['stallCpuMs']:.1f} ms of CPU)",
                  f"an ordinary select screen, turned twice: {ordinary['stallMs']:.1f} ms",
                  target, answer["stallMs"] <= limit and not (is_real and answer["refused"]))


PDFS = {
    "segments": "one sheet of 300 000 line segments",
    "manySegments": "one sheet of 3 000 000 line segments",
    "pages": "50 000 sheets",
}


def pdfs(programs):
    limit = 2 * FRAME_MS
    figures = programs.probe("pdfs")
    contract = figures["contract"]
    for name, description in PDFS.items():
        document = figures[name]
        yield Row(f"a PDF document of {document['kb']:.0f} KB with {description}, in a web view",
                  f"{document['outcome']} in {document['ms']:.3g} ms; longest stall {document['stallMs']:.1f} ms "
                  f"({document['stallCpuMs']:.1f} ms of CPU)",
                  f"a contract of two sheets: {contract['outcome']} in {contract['ms']:.3g} ms, "
                  f"longest stall {contract['stallMs']:.1f} ms",
                  f"a stall of at most {limit} ms", document["stallMs"] <= limit)


def describe_rest(rest):
    return f"{rest['corePercent']:.2f}% of a core, {rest['wakeUpsPerSecond']:.1f} wake-ups/s"


def idle(programs):
    limit = 1
    figures = programs.probe("idle")
    for screen, rest in figures["screens"].items():
        yield Row(f"idle: {screen}", describe_rest(rest), f"the shop alone: {describe_rest(figures['floor'])}",
                  f"under {limit}% of a core", rest["corePercent"] < limit)


def endurance(programs):
    limit = 5
    figures = programs.probe("endurance")
    before = figures["before"]
    growth = {name: figures["after"][name] - before[name] for name in before}
    yield Row(f"{figures['purchases']} saved-card purchases",
              "{threads:+} threads, {descriptors:+} descriptors, {residentMb:+.1f} MB ({heapMb:+.1f} MB in use on the heap)"
              .format(**growth),
              "after the warm-up: {threads} threads, {descriptors} descriptors, {residentMb:.1f} MB".format(**before),
              f"no more threads or descriptors, under {limit} MB",
              growth["threads"] <= 0 and growth["descriptors"] <= 0 and growth["residentMb"] < limit)


BENCHMARKS = {each.__name__: each for each in (frame, memory, keystroke, backend, stall, records, views, configure,
                                                          basket, challenge, challenge_texts, hostile, pdfs, idle, endurance)}


def print_cells(*cells):
    print("|", " | ".join(cells), "|", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the built programs are")
    parser.add_argument("rows", nargs="*", help=f"any of {', '.join(BENCHMARKS)}; all by default")
    arguments = parser.parse_args()
    if unknown := set(arguments.rows) - set(BENCHMARKS):
        parser.error(f"no such row: {', '.join(unknown)}; choose from {', '.join(BENCHMARKS)}")

    programs = Programs(arguments.folder.resolve())
    headings = ("what", "measured", "floor", "target", "verdict")
    print_cells(*headings)
    print_cells(*("---" for _ in headings))
    for name in arguments.rows or BENCHMARKS:
        for row in BENCHMARKS[name](programs):
            print_cells(row.what, row.figure, row.floor, row.target, "met" if row.is_met else "**missed**")


if __name__ == "__main__":
    main()
