#!/usr/bin/env python3
r"""Adds, replaces, removes and lists the rows of the localisation table.

    tools/texts.py < rows            adds or replaces rows, one per line: key|Korean|English|Japanese|Russian
    tools/texts.py --remove KEY...   removes rows
    tools/texts.py --find WORD       prints the rows that hold the word, in the same form

In a text, \n is a line break and {0}, {1}, ... are its arguments. Every change leaves the table sorted and free of
repeated keys, so `tools/texts.py < /dev/null` tidies it after a merge.
"""

import argparse
import json
import re
import sys
from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "assets/Data/Localize/LocalizeData.json"
COLUMNS = ("key", "text_kor", "text_eng", "text_jpn", "text_rus")

# JSON allows no comma after the last row. With this row always last, every real row ends in one, and git can merge
# two branches' additions line by line.
LAST_ROW = dict.fromkeys(COLUMNS, "-") | {"key": "zzz_end_of_table"}


def load():
    rows = {}
    for row in json.loads(TABLE.read_text(encoding="utf-8"))["LocalizeDatas"]:
        # The game uses the first row of a key, so that is the one to keep.
        if rows.setdefault(row["key"], row) != row:
            print(f"dropped a second, different row: {line_of(row)}", file=sys.stderr)
    rows.pop(LAST_ROW["key"], None)
    return rows


def save(rows):
    ordered = [rows[key] for key in sorted(rows)] + [LAST_ROW]
    lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in ordered)
    TABLE.write_text('{"LocalizeDatas": [\n' + lines + "\n]}\n", encoding="utf-8")


def line_of(row):
    return "|".join(row[column] for column in COLUMNS).replace("\n", r"\n")


def row_of(line):
    cells = [cell.replace(r"\n", "\n") for cell in line.split("|")]
    if len(cells) != len(COLUMNS) or not all(cells):
        sys.exit(f"expected a key and four texts: {line}")
    if not re.fullmatch(r"[a-z0-9_]+", cells[0]):
        sys.exit(f"a key is lower-case words joined by underscores: {cells[0]}")
    if len({frozenset(re.findall(r"\{\d+", text)) for text in cells[1:]}) > 1:
        sys.exit(f"the four texts must use the same arguments: {line}")
    return dict(zip(COLUMNS, cells))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--remove", nargs="+", metavar="KEY")
    parser.add_argument("--find", metavar="WORD")
    options = parser.parse_args()
    rows = load()

    if options.find is not None:
        for line in map(line_of, rows.values()):
            if options.find.lower() in line.lower():
                print(line)
        return

    if options.remove:
        for key in options.remove:
            if rows.pop(key, None) is None:
                sys.exit(f"no such key: {key}")
    else:
        for row in map(row_of, filter(str.strip, sys.stdin.read().splitlines())):
            old = rows.get(row["key"], {})
            if old and line_of(old) != line_of(row):
                print(f"replaced {line_of(old)}", file=sys.stderr)
            rows[row["key"]] = old | row
    save(rows)


if __name__ == "__main__":
    main()
