#!/usr/bin/python3
"""A loopback HTTPS server whose answers the tests script per path.

Usage: https_test_server.py CERT KEY ROUTES HITS [REQUESTS]

ROUTES is a JSON file, read anew for every request, mapping a path to an answer:
  status    HTTP status (200)
  body      text of the body ("")
  size      a body of this many "a" bytes instead of `body`
  chunked   send the body in chunked encoding without a Content-Length (false)
  length    the Content-Length to declare instead of the body's own
  stall     seconds to wait after the headers before the body (0)
  close     close the connection without any answer (false)
  location  a Location header to send (none), for redirects
Unknown paths answer 404. Each request's path is appended to HITS, and, when REQUESTS is
given, one JSON line per request to it: method, path, client address and the headers in the
order they came; and to REQUESTS.transfers one line per speed-test request: the method, the
bytes moved and the server's monotonic clock at its start and end. The chosen port is printed on the first line of standard output; the server
ends when standard input closes.

A speed-test service answers two paths of its own:
  GET /__down?bytes=N   N zero bytes
  POST /__up            reads the body and discards it
Both refuse more than MOST_BYTES with 413 and stop after MOST_SECONDS. A route for "/__down"
or "/__up" changes how it answers:
  status      answer this status with a short body instead (e.g. 404), with `location`
              as its Location header when given
  closeAfter  send the headers and this many bytes of the body, then close the connection
  rate        move at most this many bytes per second
"""

import http.server
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse

MOST_BYTES = 256 * 1024 * 1024
MOST_SECONDS = 30
CHUNK = 256 * 1024
ZEROS = bytes(CHUNK)


def main():
    cert, key, routes_path, hits_path = sys.argv[1:5]
    requests_path = sys.argv[5] if len(sys.argv) > 5 else None
    transfers_path = requests_path + ".transfers" if requests_path else None
    hits_lock = threading.Lock()

    def load_routes():
        try:
            with open(routes_path) as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def record(self):
            with hits_lock:
                with open(hits_path, "a") as hits:
                    hits.write(self.path + "\n")
                if requests_path:
                    with open(requests_path, "a") as log:
                        log.write(json.dumps({
                            "method": self.command,
                            "path": self.path,
                            "client": self.client_address[0],
                            "headers": [[k, v] for k, v in self.headers.items()],
                        }) + "\n")

        def send_short(self, status, text, location=None):
            body = text.encode()
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            if location:
                self.send_header("Location", location)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()

        def pace(self, started, moved, rate):
            if rate:
                ahead = moved / rate - (time.monotonic() - started)
                if ahead > 0:
                    time.sleep(ahead)
            return time.monotonic() - started < MOST_SECONDS

        def speed_test(self, base, routes):
            self.moved = 0
            started = time.monotonic()
            try:
                self.speed_test_answer(base, routes)
            finally:
                if transfers_path:
                    with hits_lock, open(transfers_path, "a") as log:
                        log.write("%s %d %.6f %.6f\n" % (self.command, self.moved, started,
                                                          time.monotonic()))

        def speed_test_answer(self, base, routes):
            route = routes.get(base, {})
            if route.get("status", 200) != 200:
                self.close_connection = True
                self.send_short(route["status"], "speed test route refused",
                                route.get("location"))
                return
            rate = route.get("rate", 0)
            close_after = route.get("closeAfter")
            started = time.monotonic()
            if base == "/__up":
                remaining = int(self.headers.get("Content-Length", "0"))
                if remaining > MOST_BYTES:
                    self.close_connection = True
                    self.send_short(413, "too large")
                    return
                moved = 0
                while remaining > 0:
                    piece = self.rfile.read(min(CHUNK, remaining))
                    if not piece:
                        return
                    remaining -= len(piece)
                    moved += len(piece)
                    self.moved = moved
                    if close_after is not None and moved >= close_after:
                        self.close_connection = True
                        self.connection.close()
                        return
                    if not self.pace(started, moved, rate):
                        self.close_connection = True
                        return
                self.send_short(200, "ok")
                return
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
            try:
                size = int(query.get("bytes", ["0"])[0])
            except ValueError:
                size = -1
            if size < 0 or size > MOST_BYTES:
                self.send_short(413 if size > 0 else 400, "bad size")
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            moved = 0
            try:
                while moved < size:
                    step = min(CHUNK, size - moved)
                    if close_after is not None:
                        step = min(step, close_after - moved)
                        if step <= 0:
                            self.close_connection = True
                            self.connection.close()
                            return
                    if rate:
                        step = min(step, max(1024, int(rate / 20)))
                    self.wfile.write(ZEROS[:step])
                    moved += step
                    self.moved = moved
                    if not self.pace(started, moved, rate):
                        self.close_connection = True
                        return
                self.wfile.flush()
            except OSError:
                self.close_connection = True

        def do_POST(self):
            self.record()
            base = self.path.split("?")[0]
            if base == "/__up":
                self.speed_test(base, load_routes())
                return
            self.close_connection = True
            self.send_short(404, "not found")

        def do_GET(self):
            self.record()
            routes = load_routes()
            base = self.path.split("?")[0]
            if base == "/__down":
                self.speed_test(base, routes)
                return
            route = routes.get(base)
            if route is None:
                route = {"status": 404, "body": "not found"}
            if route.get("close"):
                self.close_connection = True
                self.connection.close()
                return
            body = (b"a" * route["size"]) if "size" in route else route.get(
                "body", "").encode()
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", "application/json")
            if "location" in route:
                self.send_header("Location", route["location"])
            if route.get("chunked"):
                self.send_header("Transfer-Encoding", "chunked")
            else:
                self.send_header("Content-Length", str(route.get("length", len(body))))
            self.end_headers()
            self.wfile.flush()
            if route.get("stall"):
                time.sleep(route["stall"])
            try:
                if route.get("chunked"):
                    for start in range(0, len(body), 4096):
                        piece = body[start:start + 4096]
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                    self.wfile.write(b"0\r\n\r\n")
                else:
                    self.wfile.write(body)
                self.wfile.flush()
            except OSError:
                pass

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass  # clients that the tests abort or refuse are expected

    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
