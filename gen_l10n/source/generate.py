#!/usr/bin/env python3
"""Writes gen_l10n/app_<code>.ts from the translation tables in this folder.

The list of ids and their English texts comes from src/shared/utils/text_keys.h,
the one place the program and the tests read them from. Each language has a
table <code>.txt with one "id = text" line per key (blank lines and lines
starting with '#' are ignored). Brazilian Portuguese (pt_BR.txt) lists only
the texts that differ from European Portuguese; the program loads pt and then
pt_BR on top of it.

The texts that stay English everywhere (kUntranslatedTextKeys) are written
into every file by this script and must not appear in the tables.

Run:  python3 gen_l10n/source/generate.py        (rewrites the .ts files)
      python3 gen_l10n/source/generate.py --check (fails if they are stale)
"""
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
KEYS_HEADER = ROOT / "src/shared/utils/text_keys.h"
OUT_DIR = HERE.parent

LANGUAGES = ["ar", "fr", "pt_BR", "es", "th", "tr", "el", "sk", "da", "en", "it", "sr", "hi",
             "de", "he", "pl", "pt", "sq", "bg", "uk", "nl", "id", "ru", "sv", "zh"]
PARTIAL = {"pt_BR"}  # layered over another set
PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)|\{[^}]*\}")


def read_keys():
    text = KEYS_HEADER.read_text(encoding="utf-8")
    keys = re.findall(r'TextKey\{"([a-z0-9_]+)", "((?:[^"\\]|\\.)*)"\}', text)
    untranslated_block = re.search(r"kUntranslatedTextKeys = \{(.*?)\};", text, re.S).group(1)
    untranslated = re.findall(r'"([a-z0-9_]+)"', untranslated_block)
    if not keys:
        sys.exit(f"no keys found in {KEYS_HEADER}")
    return dict(keys), untranslated


def read_table(code):
    table = {}
    path = HERE / f"{code}.txt"
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        key, sep, value = line.partition(" = ")
        if not sep or not value.strip():
            sys.exit(f"{path}:{n}: expected 'id = text'")
        if key in table:
            sys.exit(f"{path}:{n}: {key} given twice")
        table[key] = value.strip()
    return table


def validate(code, table, english, untranslated):
    errors = []
    for key in table:
        if key not in english:
            errors.append(f"{code}: unknown id {key}")
        elif key in untranslated:
            errors.append(f"{code}: {key} stays English and must not be listed")
    if code not in PARTIAL:
        for key in english:
            if key not in untranslated and key not in table:
                errors.append(f"{code}: missing {key}")
    for key, value in table.items():
        if key in english and sorted(PLACEHOLDER.findall(value)) != sorted(PLACEHOLDER.findall(english[key])):
            errors.append(f"{code}: placeholders of {key} differ from English")
    return errors


def render(code, table, english, untranslated):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{code}" sourcelanguage="en">',
             "<context>",
             "    <name></name>"]
    for key, source in english.items():
        if code == "en" or (key in untranslated and code not in PARTIAL):
            text = source
        elif key in table:
            text = table[key]
        else:
            continue  # partial set: the base language provides it
        lines.append(f'    <message id="{key}">')
        lines.append(f"        <source>{escape(source)}</source>")
        lines.append(f"        <translation>{escape(text)}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def main():
    check = "--check" in sys.argv[1:]
    english, untranslated = read_keys()
    errors, stale = [], []
    for code in LANGUAGES:
        table = {} if code == "en" else read_table(code)
        if code != "en":  # English is the source itself
            errors += validate(code, table, english, untranslated)
        content = render(code, table, english, untranslated)
        out = OUT_DIR / f"app_{code}.ts"
        if check:
            if not out.exists() or out.read_text(encoding="utf-8") != content:
                stale.append(out.name)
        else:
            out.write_text(content, encoding="utf-8")
    for e in errors:
        print(e, file=sys.stderr)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
    return 1 if errors or stale else 0


if __name__ == "__main__":
    sys.exit(main())
