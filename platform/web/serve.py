#!/usr/bin/env python3
"""Serve a folder on 127.0.0.1 as a static host would: .wasm as application/wasm.

    serve.py FOLDER [PORT] [--log]

--log prints each request answered ("GET /shell.js HTTP/1.1" 200 5595) on stdout.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript', '.data': 'application/octet-stream'}

    log_requests = False

    def send_response(self, code, message=None):
        self.answered = (int(code), 0)
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword.lower() == 'content-length':
            self.answered = (self.answered[0], int(value))
        super().send_header(keyword, value)

    def end_headers(self):
        super().end_headers()
        if self.log_requests:
            print(f'"{self.requestline}" {self.answered[0]} {self.answered[1]}', flush=True)

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != '--log']
    Handler.log_requests = '--log' in sys.argv[1:]
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Handler, directory=folder))
    print(f'serving {folder} on http://127.0.0.1:{server.server_address[1]}/', flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
