#!/usr/bin/python3
"""Serves the built site on 127.0.0.1 with the media types the page needs
(application/wasm for WebAssembly.instantiateStreaming) and prints the address.
A file's brotli or gzip copy beside it (file.br, file.gz) goes to a browser
that accepts that coding. Port 0 takes a free one."""

import argparse
import functools
import http
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# The copies the build writes, the best first.
CODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The codings of CODINGS that an Accept-Encoding header accepts."""
    weights = {}
    for item in header.split(","):
        name, *parameters = (part.strip() for part in item.split(";"))
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name:
            weights[name.lower()] = weight
    default = weights.get("*", 0.0)
    return [coding for coding, _ in CODINGS if weights.get(coding, default) > 0]


# A percent sign not followed by two hexadecimal digits.
BAD_ESCAPE = re.compile(r"%(?![0-9A-Fa-f]{2})")
# Longer names than any file system of ours takes.
LONGEST_NAME, LONGEST_PATH = 255, 1024


def site_file(root, target):
    """The file of the site under `root` that a request's target names, as
    (status, path): 200 and the file's path, or 400 (not a well-formed path:
    no leading slash, a bad percent escape, not UTF-8, a control character)
    or 404 (no file: a "." or ".." segment, a backslash, an overlong name, a
    directory without index.html, nothing there) and None."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    if not path.startswith("/") or BAD_ESCAPE.search(path):
        return http.HTTPStatus.BAD_REQUEST, None
    try:
        path = urllib.parse.unquote(path, errors="strict")
    except UnicodeDecodeError:
        return http.HTTPStatus.BAD_REQUEST, None
    if any(ord(character) < 0x20 or character == "\x7f" for character in path):
        return http.HTTPStatus.BAD_REQUEST, None
    if path.endswith("/"):
        path += "index.html"
    names = path.split("/")[1:]
    if (len(path) > LONGEST_PATH
            or any(name in ("", ".", "..") or "\\" in name or len(name) > LONGEST_NAME
                   for name in names)):
        return http.HTTPStatus.NOT_FOUND, None
    file = os.path.join(root, *names)
    if not os.path.isfile(file):
        return http.HTTPStatus.NOT_FOUND, None
    return http.HTTPStatus.OK, file


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def send_head(self):
        # Only files of the site: never a listing, a redirect, or a traceback
        # for a name that the file system refuses.
        status, path = site_file(self.directory, self.path)
        if path is None:
            self.varies = False
            self.send_error(status)
            return None
        copies = [(coding, path + suffix) for coding, suffix in CODINGS if os.path.isfile(path + suffix)]
        self.varies = bool(copies) and os.path.isfile(path)
        if not self.varies:
            return super().send_head()
        accepted = accepted_codings(self.headers.get("Accept-Encoding", ""))
        for coding, copy in copies:
            if coding in accepted:
                file = open(copy, "rb")  # noqa: SIM115 (the base class closes it)
                size = os.fstat(file.fileno()).st_size
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", coding)
                self.send_header("Content-Length", str(size))
                self.end_headers()
                return file
        return super().send_head()

    def end_headers(self):
        # Only the service worker keeps files: a new build is seen at once.
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "varies", False):
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("root", help="the site's folder")
    args = parser.parse_args()

    handler = functools.partial(Handler, directory=args.root)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit(f"serve.py: cannot serve on 127.0.0.1:{args.port} ({error.strerror}): "
                 "choose another port with --port N")
    with server:
        server.verbose = not args.quiet
        print(f"Solveur is served at http://127.0.0.1:{server.server_port}/ : open that address"
              " in a browser (Ctrl+C stops the server).", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
