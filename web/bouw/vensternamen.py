#!/usr/bin/env python3
"""Writes the names of game/venster.h's enums (Label, Knop, Menu, Markering, Pictogram) in
their order as a JavaScript module, so the page reads the numbers the worker sends by name,
whatever order the header gives them.

    vensternamen.py VENSTER_H OUT_FILE
"""
import json
import re
import sys

ENUMS = ["Label", "Knop", "Menu", "Markering", "Pictogram", "Pijl"]


def main():
    bron = open(sys.argv[1], encoding="utf-8").read()
    bron = re.sub(r"//[^\n]*", "", bron)
    namen = {}
    for naam in ENUMS:
        m = re.search(r"enum\s+class\s+" + naam + r"\s*(?::\s*\w+\s*)?\{([^}]*)\}", bron)
        if not m:
            sys.exit(f"vensternamen: enum {naam} not found in {sys.argv[1]}")
        leden = [d.split("=")[0].strip() for d in m.group(1).split(",")]
        namen[naam] = [lid for lid in leden if lid and lid != "Aantal"]
    with open(sys.argv[2], "w", encoding="utf-8") as uit:
        uit.write("// Written by web/bouw/vensternamen.py from game/venster.h.\n")
        uit.write("export const Vensternamen = " + json.dumps(namen) + ";\n")


main()
