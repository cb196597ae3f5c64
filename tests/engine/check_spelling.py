#!/usr/bin/python3
"""Checks the spelling of the question bank with hunspell's Hungarian dictionary.

Reads the bank as bank-export prints it (slot, topic, question, answers a) to d), flags), checks
every question and answer text, the answers without their "a)" prefix, and names slot, column and
word for every word that is neither in the dictionary nor in the project's word list. The word list
is hunspell's personal dictionary: one term a line, "term/model" where the term inflects like the
model word, sorted by code point (LC_ALL=C sort).

usage: check_spelling.py --words WORDS [--hunspell HUNSPELL] (--bank-export TOOL | EXPORT_FILE)
exit status: 0 all words known, 1 unknown words found, 2 the check could not run
"""

import argparse
import os
import subprocess
import sys

COLUMNS = ("question", "a", "b", "c", "d")

# Example passwords and malformed addresses that a question shows on purpose: accepted in their
# own slot only, so that the same string anywhere else is still reported.
QUOTED_EXAMPLES = {
    407: {"kiss.anna.pelda.hu", "kiss"},
    513: {"Kovacs1985", "jelszo", "Hold7-Kave"},
}


class CheckError(Exception):
    """The check could not run: a bad input or a missing tool."""


def check_word_list(path):
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as e:
        raise CheckError(f"{path}: cannot read the word list: {e}")
    if lines[-1] == "":
        lines.pop()
    previous = None
    for number, line in enumerate(lines, 1):
        if not line or line != line.strip() or " " in line:
            raise CheckError(f"{path}:{number}: one term a line, without spaces: {line!r}")
        if previous is not None and line <= previous:
            raise CheckError(
                f"{path}:{number}: {line} is out of order or repeated after {previous}: "
                "keep the list sorted (LC_ALL=C sort)")
        previous = line


def read_export(lines, source):
    """Returns (slot, column, text) for every question and answer text."""
    texts = []
    for number, line in enumerate(lines, 1):
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 11 or not fields[0].isdigit():
            raise CheckError(f"{source}:{number}: not a bank-export line "
                             "(slot, topic, question, four answers, four flags)")
        slot = int(fields[0])
        texts.append((slot, COLUMNS[0], fields[2]))
        for column, answer in zip(COLUMNS[1:], fields[3:7]):
            prefix = column + ")"
            if not answer.startswith(prefix):
                raise CheckError(f"{source}:{number}: answer {column} does not start with {prefix}")
            texts.append((slot, column, answer[len(prefix):]))
    if not texts:
        raise CheckError(f"{source}: no questions to check")
    return texts


def unknown_words(hunspell, words, texts):
    """Runs hunspell once in pipe mode; returns the unknown words of each text, in order."""
    # "^" makes hunspell read each line as text, even one that starts with a command character.
    request = "".join("^" + text + "\n" for _, _, text in texts)
    command = [hunspell, "-d", "hu_HU", "-i", "utf-8", "-p", words, "-a"]
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    try:
        run = subprocess.run(command, input=request, capture_output=True, text=True,
                             encoding="utf-8", env=environment)
    except OSError as e:
        raise CheckError(f"cannot run {hunspell} ({e}): install hunspell and hunspell-hu")
    if run.returncode != 0:
        raise CheckError(f"{hunspell} failed: {run.stderr.strip()} "
                         "(is hunspell-hu, the Hungarian dictionary, installed?)")
    lines = run.stdout.split("\n")
    if lines[-1] == "":
        lines.pop()
    if not lines[0].startswith("@(#)"):
        raise CheckError(f"{hunspell} did not answer in pipe mode: {run.stdout[:200]!r}")
    results, current = [], []
    for line in lines[1:]:
        if line == "":
            results.append(current)
            current = []
        elif line[0] in "&#":
            current.append(line.split(" ")[1])
    # Each text's answer ends with an empty line, so a missing or cut answer shows in the count.
    if current or len(results) != len(texts):
        raise CheckError(f"{hunspell} answered for {len(results)} texts, not {len(texts)}")
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--words", required=True, help="the project's word list")
    parser.add_argument("--hunspell", default="hunspell", help="the hunspell program")
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--bank-export", help="run this bank-export and check what it prints")
    source.add_argument("export_file", nargs="?", help="a file in bank-export's format")
    args = parser.parse_args()
    try:
        check_word_list(args.words)
        if args.bank_export:
            run = subprocess.run([args.bank_export], capture_output=True, text=True,
                                 encoding="utf-8")
            if run.returncode != 0:
                raise CheckError(f"{args.bank_export} failed: {run.stderr.strip()}")
            texts = read_export(run.stdout.splitlines(), args.bank_export)
        else:
            with open(args.export_file, encoding="utf-8") as f:
                texts = read_export(f.read().splitlines(), args.export_file)
        results = unknown_words(args.hunspell, args.words, texts)
    except (CheckError, OSError, UnicodeDecodeError) as e:
        print(f"check_spelling: {e}", file=sys.stderr)
        return 2
    findings = []
    for (slot, column, _), words in zip(texts, results):
        for word in dict.fromkeys(words):
            if word not in QUOTED_EXAMPLES.get(slot, ()):
                findings.append(f"slot {slot} {column}: {word}")
    for finding in findings:
        print(finding, file=sys.stderr)
    if findings:
        print(f"{len(findings)} words are neither in the Hungarian dictionary nor in "
              f"{os.path.basename(args.words)}: mend the spelling, or add a term there",
              file=sys.stderr)
        return 1
    print(f"{len(texts)} texts checked: every word is known")
    return 0


if __name__ == "__main__":
    sys.exit(main())
