"""A stroke alphabet for signs. A letter is some polylines, written as x y digit pairs on a 4 by 6 grid."""
import numpy as np

from lib import space

LETTERS = {
    "A": "002640 1232", "B": "0006364533413000 0333", "C": "461605011040", "D": "00063645413000",
    "E": "46060040 0333", "F": "460600 0333", "G": "4616050110404323", "H": "0006 4046 0343", "I": "2026",
    "J": "4641301001", "K": "0006 460340", "L": "060040", "M": "0006234640", "N": "00064046",
    "O": "100105163645413010", "P": "00063645443303", "R": "00063645443303 2340", "S": "46160504133342413000",
    "T": "0646 2620", "U": "060110304146", "V": "062046", "W": "0610243046", "X": "0046 0640",
    "Y": "062346 2320", "Z": "06460040",
    "1": "152620", "2": "05163645440040", "3": "06462443413000", "4": "30360242", "7": "064610",
    ">": "0343 254321", "<": "0343 250321", "+": "0343 2521", " ": "",
}
ADVANCE = 5.8
HALF_WEIGHT = 0.48


def strokes(words, height):
    """The quadrilaterals of a line of text that is centred on x = 0 and stands on y = 0."""
    start = -(len(words) * ADVANCE - ADVANCE + 4) / 2
    for index, letter in enumerate(words):
        for line in LETTERS[letter].split():
            points = np.array([int(digit) for digit in line], float).reshape(-1, 2) + (start + index * ADVANCE, 0)
            for first, second in zip(points, points[1:]):
                along = space.unit(second - first) * HALF_WEIGHT
                across = along[::-1] * (1, -1)
                first, second = first - along * 0.7, second + along * 0.7
                yield np.array([first - across, first + across, second + across, second - across]) * height / 6
