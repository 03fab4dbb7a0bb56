#!/usr/bin/env python3
"""Waits until a Wayland compositor answers a client: wayland_ready.py SOCKET_PATH [SECONDS]

Connects to the socket and makes one round trip (wl_display.sync, answered by the
callback's done event), as every client's start does. Exits 0 once answered, 1 when the
compositor did not answer in time."""
import socket
import struct
import sys
import time

WL_DISPLAY = 1
SYNC = 0
CALLBACK = 2
DONE = 0


def answers(path):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
        client.settimeout(2)
        client.connect(path)
        # A request: object id, then size << 16 | opcode, then the new callback's id.
        client.sendall(struct.pack("=III", WL_DISPLAY, (12 << 16) | SYNC, CALLBACK))
        received = b""
        while True:
            chunk = client.recv(4096)
            if not chunk:
                return False
            received += chunk
            while len(received) >= 8:
                sender, size_opcode = struct.unpack("=II", received[:8])
                size = size_opcode >> 16
                if size < 8 or len(received) < size:
                    break
                if sender == CALLBACK and size_opcode & 0xFFFF == DONE:
                    return True
                received = received[size:]


def main():
    path = sys.argv[1]
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 10)
    while time.monotonic() < deadline:
        try:
            if answers(path):
                return 0
        except OSError:
            pass
        time.sleep(0.05)
    return 1


if __name__ == "__main__":
    sys.exit(main())
