#!/usr/bin/env python3
"""Writes the side screens' paragraphs (help, rules, the user agreement) as a JavaScript module
for the browser edition, read from the desktop windows' own sources so both show the same text.

    schermteksten.py REPO_DIR OUT_FILE
"""
import json
import re
import sys

SCHERMEN = {"help": "ui/frmhelp.cpp", "regels": "ui/frmregels.cpp", "gebruik": "ui/frmgebruik.cpp"}
LETTERLIJK = re.compile(r'"((?:[^"\\]|\\.)*)"')


def alineas(bron):
    begin = bron.index("AlineasNaarTekst({")
    eind = bron.index("});", begin)
    deel = bron[begin + len("AlineasNaarTekst({"):eind]
    uit, huidig, pos = [], "", 0
    for m in LETTERLIJK.finditer(deel):
        tussen = deel[pos:m.start()]
        if "," in tussen and huidig:
            uit.append(huidig)
            huidig = ""
        huidig += re.sub(r"\\(.)", r"\1", m.group(1))  # the sources escape only quotes
        pos = m.end()
    if huidig:
        uit.append(huidig)
    if not uit:
        sys.exit(f"schermteksten: no paragraphs found in {bron[:40]!r}")
    return uit


def main():
    repo, doel = sys.argv[1], sys.argv[2]
    teksten = {naam: alineas(open(f"{repo}/{pad}", encoding="utf-8").read())
               for naam, pad in SCHERMEN.items()}
    with open(doel, "w", encoding="utf-8") as uit:
        uit.write("// Written by web/bouw/schermteksten.py from the desktop windows' sources.\n")
        uit.write("export const Schermteksten = " + json.dumps(teksten, ensure_ascii=False) + ";\n")


main()
