"""Writes every product row file of data/FCU.dat/ and the drawings of data/Drawings/ again:
    python3 data/generators/product_data.py
The build does not run the generators; their output is committed."""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import dimensions  # noqa: E402
import drawings  # noqa: E402
import lists  # noqa: E402
import prices  # noqa: E402
import sound  # noqa: E402

if __name__ == "__main__":
    for module in (prices, lists, sound, dimensions, drawings):
        module.main()
