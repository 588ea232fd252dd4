#!/usr/bin/python3
"""A loopback HTTPS server whose answers the tests script per path.

Usage: https_test_server.py CERT KEY ROUTES HITS

ROUTES is a JSON file, read anew for every request, mapping a path to an answer:
  status    HTTP status (200)
  body      text of the body ("")
  size      a body of this many "a" bytes instead of `body`
  chunked   send the body in chunked encoding without a Content-Length (false)
  length    the Content-Length to declare instead of the body's own
  stall     seconds to wait after the headers before the body (0)
  close     close the connection without any answer (false)
  location  a Location header to send (none), for redirects
Unknown paths answer 404. Each request's path is appended to HITS. The chosen port is
printed on the first line of standard output; the server ends when standard input closes.
"""

import http.server
import json
import os
import ssl
import sys
import threading
import time


def main():
    cert, key, routes_path, hits_path = sys.argv[1:5]
    hits_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            with hits_lock, open(hits_path, "a") as hits:
                hits.write(self.path + "\n")
            try:
                with open(routes_path) as f:
                    routes = json.load(f)
            except (OSError, ValueError):
                routes = {}
            route = routes.get(self.path.split("?")[0])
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
