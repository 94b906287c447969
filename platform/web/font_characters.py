#!/usr/bin/env python3
"""Print every character the game's texts use, so the browser build ships
only those glyphs of its font: the text tables, the stage titles, and
printable ASCII (numbers and names the game puts together).

    font_characters.py RESOURCES_FOLDER > characters.txt
"""
import json
import pathlib
import sys


def main():
    root = pathlib.Path(sys.argv[1])
    chars = {chr(c) for c in range(0x20, 0x7f)}
    for table in (root / 'Localization' / 'src').glob('*.json'):
        for text in json.loads(table.read_text(encoding='utf-8')).values():
            if isinstance(text, str):
                chars.update(text)
    for title in (root / 'stages').glob('*_title_*'):
        chars.update(title.read_text(encoding='utf-8', errors='ignore'))
    chars.discard('\n')
    sys.stdout.write(''.join(sorted(chars)))


if __name__ == '__main__':
    main()
