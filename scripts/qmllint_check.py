#!/usr/bin/env python3
"""Fails when qmllint reports a warning about our QML that is not one of the
known limitations of qmllint 6.4 listed below (each with its reason).

Usage: qmllint_check.py REPORT.json   (the app_qmllint_json target's report)
"""
import json
import re
import sys

# qmllint 6.4 reports these although the QML is right at run time.
KNOWN = [
    # Debian's Qt5Compat package ships no private plugins.qmltypes.
    (r'QML types file does not exist: .*/Qt5Compat/GraphicalEffects/private/plugins\.qmltypes', None),
    (r'Warnings occurred while importing module "Qt5Compat\.GraphicalEffects"', None),
    # Loader.item is typed QObject: members of the loaded item are unknown.
    (r'Property "\w+" not found on type "QObject"', None),
    # Types of the state holders and channel records live in C++ libraries
    # that are not QML modules; QML only passes them through.
    (r'No type found for property "(bloc|channel)"', None),
    (r'Type "nv::\w+Bloc" of property "\w+" not found', None),
    (r'Cannot deduce type of alias "channel"', None),
    # url values have toString() at run time; 6.4's type data lacks it.
    (r'Property "toString" not found on type "QUrl"', None),
    # The search field's callback is a function held in a property.
    (r'Property "changeHandler" is a variant property', r'SearchView\.qml$'),
]


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        report = json.load(f)
    bad = []
    for entry in report.get('files', []):
        path = entry.get('filename', '?')
        for w in entry.get('warnings', []):
            if w.get('type') == 'info':
                continue
            msg = w.get('message', '')
            if any(re.search(m, msg) and (p is None or re.search(p, path)) for m, p in KNOWN):
                continue
            bad.append(f"{path}:{w.get('line', '?')}:{w.get('column', '?')}: {msg}")
        if not entry.get('success', True) and not entry.get('warnings'):
            bad.append(f'{path}: qmllint could not read the file')
    for line in bad:
        print(line)
    print(f'qmllint: {len(bad)} warning(s) outside the known list', file=sys.stderr)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
