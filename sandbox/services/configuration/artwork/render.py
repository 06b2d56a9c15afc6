"""Remakes the icons and the contract under ../files from the sources here. Needs `rsvg-convert`."""

import subprocess
import tempfile
import textwrap
from html import escape
from pathlib import Path

SOURCES = Path(__file__).parent
FILES = SOURCES.parent / "files"
ICON_ZOOM = 3
PAGE_WIDTH, PAGE_HEIGHT, MARGIN = 420, 594, 32
CHARACTERS_A_LINE = 52
# Font size, weight and the distance from the line above.
TITLE, HEADING, BODY = (21, 700, 24), (14, 700, 32), (11.5, 400, 17)
PARAGRAPH_GAP = 6


def convert(*arguments):
    subprocess.run(["rsvg-convert", *map(str, arguments)], check=True)


def render_icons():
    for source in SOURCES.rglob("*.svg"):
        target = FILES / "icons/ios" / source.relative_to(SOURCES).with_suffix(".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        convert("--zoom", ICON_ZOOM, "--output", target, source)


def contract_lines():
    title, *paragraphs = (SOURCES / "contract.txt").read_text(encoding="utf-8").splitlines()
    yield title, *TITLE
    size, weight, advance = BODY
    for paragraph in paragraphs:
        if paragraph.startswith("# "):
            yield paragraph.removeprefix("# "), *HEADING
            continue
        for index, line in enumerate(textwrap.wrap(paragraph, CHARACTERS_A_LINE)):
            yield line, size, weight, advance + (0 if index else PARAGRAPH_GAP)


def contract_pages():
    page, y = "", MARGIN
    for text, size, weight, advance in contract_lines():
        if y + advance > PAGE_HEIGHT - MARGIN:
            yield page
            page, y = "", MARGIN
        y += advance
        page += f'<text x="{MARGIN}" y="{y}" font-size="{size}" font-weight="{weight}">{escape(text)}</text>'
    yield page


def render_contract():
    target = FILES / "static/parvelo/parvelo_contract.pdf"
    target.parent.mkdir(parents=True, exist_ok=True)
    frame = f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE_WIDTH}" height="{PAGE_HEIGHT}" font-family="Inter">'
    with tempfile.TemporaryDirectory() as folder:
        pages = {Path(folder, f"{number}.svg"): page for number, page in enumerate(contract_pages())}
        for path, page in pages.items():
            path.write_text(f"{frame}{page}</svg>", encoding="utf-8")
        convert("--format", "pdf", "--output", target, *pages)


if __name__ == "__main__":
    render_icons()
    render_contract()
