"""web/serve.py on a small site of its own: a request that names no file of
the site gets a 404 or a 400, whole, never a traceback or a dropped
connection, and the server goes on serving."""

import functools
import http.server
import os
import socket
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import serve  # noqa: E402 (the folder above first)


class Server(http.server.ThreadingHTTPServer):
    verbose = False
    errors = []

    def handle_error(self, request, client_address):
        # What the base class would print as a traceback, kept for the test.
        self.errors.append(sys.exc_info()[1])


def exchange(port, raw):
    """The whole answer to one raw request, read until the server closes."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(raw)
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    return answer


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = cls.folder.name
        for name, text in (("index.html", "<p>page</p>"), ("solveur.js", "ready();"),
                           ("fonts/font.woff2", "wOF2"), ("é.txt", "accent")):
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as file:
                file.write(text)
        os.makedirs(os.path.join(root, "empty"))
        cls.server = Server(("127.0.0.1", 0), functools.partial(serve.Handler, directory=root))
        cls.port = cls.server.server_port
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def check(self, target, status, method="GET"):
        Server.errors.clear()
        raw = f"{method} ".encode("latin-1") + target + b" HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n"
        answer = exchange(self.port, raw)
        head, _, body = answer.partition(b"\r\n\r\n")
        self.assertTrue(head.startswith(f"HTTP/1.0 {status} ".encode()), head[:80])
        headers = dict(line.split(b": ", 1) for line in head.split(b"\r\n")[1:])
        if method == "GET":
            self.assertEqual(int(headers[b"Content-Length"]), len(body), "a whole answer")
        self.assertEqual(Server.errors, [])

    def test_names_of_files(self):
        for target in (b"/", b"/index.html", b"/solveur.js?a=1&b=2", b"/fonts/font.woff2",
                       b"/%C3%A9.txt", b"/index.html#part", b"/%69ndex.html"):
            with self.subTest(target=target):
                self.check(target, 200)

    def test_requests_that_name_no_file(self):
        cases = [
            # target, status
            (b"/index.html%00", 400),            # a NUL byte
            (b"/index.html\x00", 400),           # the same, sent raw
            (b"/%0aindex.html", 400),            # a line feed
            (b"/index.html%", 400),              # a percent sign with no digits
            (b"/index.html%2", 400),
            (b"/%zz", 400),
            (b"/%C3%28", 400),                   # not UTF-8
            (b"/%FF.txt", 400),
            (b"index.html", 400),                # no leading slash
            (b"http://test/index.html", 400),
            (b"/../index.html", 404),            # out of the site
            (b"/fonts/../index.html", 404),
            (b"/%2e%2e/%2e%2e/etc/passwd", 404),
            (b"/./index.html", 404),
            (b"/fonts//font.woff2", 404),
            (b"/fonts%5cfont.woff2", 404),       # a backslash
            (b"/fonts", 404),                    # a directory: no listing, no redirect
            (b"/fonts/", 404),                   # a directory without index.html
            (b"/empty/", 404),
            (b"/" + b"a" * 300, 404),            # a name too long for the file system
            (b"/" + b"a/" * 600 + b"index.html", 404),  # a path too long
            (b"/nothing.html", 404),
            (b"/index.html/", 404),
        ]
        for target, status in cases:
            with self.subTest(target=target):
                self.check(target, status)
                self.check(target, status, method="HEAD")

    def test_serves_on_after_a_bad_request(self):
        self.check(b"/index.html%00", 400)
        self.check(b"/index.html", 200)


if __name__ == "__main__":
    unittest.main()
