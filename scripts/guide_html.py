#!/usr/bin/env python3
"""Turns the pilot's guide (docs/guide/*.md and its pictures) into HTML pages for the release
package and the installer: one page per Markdown file, links between pages pointing at the
.html files, the pictures copied beside them. The pages are plain ASCII (other characters as
numeric character references) with CRLF line ends, so any browser or editor of the period
shows them as written.

Usage: guide_html.py GUIDE_FOLDER OUT_FOLDER
"""
import html
import pathlib
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html><head><meta charset="us-ascii"><title>{title}</title>
<style>
body {{ font-family: Verdana, Arial, sans-serif; max-width: 52em; margin: 1em auto; padding: 0 1em; }}
img {{ max-width: 100%; }}
table {{ border-collapse: collapse; }} td, th {{ border: 1px solid #999; padding: 2px 6px; }}
code, pre {{ background: #eee; }}
</style></head>
<body>
{body}
</body></html>
"""


def convert(text):
    # Links to other pages of the guide: page.md and page.md#part become page.html...
    text = re.sub(r"\]\(([\w./-]+)\.md(#[\w-]+)?\)", r"](\1.html\2)", text)
    body = markdown.markdown(text, extensions=["tables", "fenced_code"])
    m = re.search(r"<h1>(.*?)</h1>", body)
    title = html.unescape(re.sub("<[^>]+>", "", m.group(1))) if m else "Orvant"
    page = PAGE.format(title=html.escape(title), body=body)
    page = page.encode("ascii", "xmlcharrefreplace").decode("ascii")
    return page.replace("\r\n", "\n").replace("\n", "\r\n")


def main():
    src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for md in sorted(src.glob("*.md")):
        (out / (md.stem + ".html")).write_bytes(convert(md.read_text(encoding="utf-8")).encode("ascii"))
    pictures = src / "pictures"
    if pictures.is_dir():
        shutil.copytree(pictures, out / "pictures", dirs_exist_ok=True)


if __name__ == "__main__":
    main()
