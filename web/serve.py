#!/usr/bin/env python3
"""Serves the browser build's static folder on every interface:

    python3 web/serve.py DIR [PORT]

and prints the addresses to open: this machine's, and its addresses on the
local network for a phone on the same network.
"""
import functools
import http.server
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def end_headers(self):
        # Revalidate every time; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def lan_addresses():
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout
    except (OSError, subprocess.SubprocessError):
        return []
    return [a for a in out.split() if ":" not in a and not a.startswith("127.")]


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(("0.0.0.0", port),
                                             functools.partial(Handler, directory=folder))
    port = server.server_address[1]
    print(f"Torvane for the browser, serving {folder}:")
    print(f"  on this machine:      http://localhost:{port}/")
    for address in lan_addresses():
        print(f"  on the local network: http://{address}:{port}/")
    print("Open the address on a phone on the same network; Ctrl+C stops.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
