#!/usr/bin/env python3
"""An independent count of move paths from the initial position, written from the rules of
the game (not from the engine's code): board as (row, column) pairs, pieces removed at once,
flying kings landing directly behind the captured piece, no straight way back, maximum capture
by number of pieces, crowning only at the end of a move. Prints `<d> <count>` for d = 1..D.

    python3 perft_referentie.py 7 [POS]

POS is velvik-analyse's position text, e.g. 1:33,35,D13:44,0,66 (default: the initial position).
"""
import sys

DIRS = [(1, 1), (1, -1), (-1, 1), (-1, -1)]


def start():
    board = {}
    for r in range(8):
        for c in range(8):
            if (r + c) % 2 == 0:  # dark: digit sum of (row + 1)(column + 2) even
                if r < 3:
                    board[(r, c)] = (1, False)
                elif r > 4:
                    board[(r, c)] = (2, False)
    return board


def inside(r, c):
    return 0 <= r < 8 and 0 <= c < 8


def captures(board, side, sq, king, back):
    """All capture sequences from sq as lists of captured squares (with landing squares)."""
    out = []
    for d in DIRS:
        if back is not None and d == back:
            continue
        dr, dc = d
        r, c = sq[0] + dr, sq[1] + dc
        if king:
            while inside(r, c) and (r, c) not in board:
                r, c = r + dr, c + dc
        if not inside(r, c) or (r, c) not in board or board[(r, c)][0] == side:
            continue
        lr, lc = r + dr, c + dc
        if not inside(lr, lc) or (lr, lc) in board:
            continue
        nb = dict(board)
        piece = nb.pop(sq)
        del nb[(r, c)]
        nb[(lr, lc)] = piece
        rest = captures(nb, side, (lr, lc), king, (-dr, -dc))
        if rest:
            for seq in rest:
                out.append([((lr, lc), (r, c))] + seq)
        else:
            out.append([((lr, lc), (r, c))])
    return out


def moves(board, side):
    caps = []
    plain = []
    for sq, (s, king) in board.items():
        if s != side:
            continue
        for seq in captures(board, side, sq, king, None):
            caps.append((sq, seq))
        fwd = 1 if side == 1 else -1
        for dr, dc in DIRS:
            if not king and dr != fwd:
                continue
            r, c = sq[0] + dr, sq[1] + dc
            while inside(r, c) and (r, c) not in board:
                plain.append((sq, (r, c)))
                if not king:
                    break
                r, c = r + dr, c + dc
    if caps:
        most = max(len(seq) for _, seq in caps)
        return [("cap", sq, seq) for sq, seq in caps if len(seq) == most]
    return [("plain", a, b) for a, b in plain]


def play(board, side, mv):
    nb = dict(board)
    if mv[0] == "plain":
        _, a, b = mv
        end = b
        piece = nb.pop(a)
    else:
        _, a, seq = mv
        piece = nb.pop(a)
        for land, taken in seq:
            del nb[taken]
        end = seq[-1][0]
    s, king = piece
    if not king and ((s == 1 and end[0] == 7) or (s == 2 and end[0] == 0)):
        king = True
    nb[end] = (s, king)
    return nb


def perft(board, side, depth, counts, ply=0):
    ms = moves(board, side)
    counts[ply] += len(ms)
    if ply + 1 == depth:
        return
    for m in ms:
        perft(play(board, side, m), 3 - side, depth, counts, ply + 1)


def parse(text):
    side, one, two = text.split(":")
    board = {}
    for s, lst in ((1, one), (2, two)):
        for entry in filter(None, lst.split(",")):
            king = entry.startswith("D")
            sq = int(entry.lstrip("D"))
            if sq:
                board[(sq // 10 - 1, sq % 10 - 2)] = (s, king)
    return board, int(side)


if __name__ == "__main__":
    depth = int(sys.argv[1]) if len(sys.argv) > 1 else 6
    board, side = (start(), 1) if len(sys.argv) < 3 else parse(sys.argv[2])
    counts = [0] * depth
    perft(board, side, depth, counts)
    for d, n in enumerate(counts, 1):
        print(d, n)
