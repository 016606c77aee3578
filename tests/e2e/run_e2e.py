#!/usr/bin/env python3
"""End-to-end tests: run the built program as a process and compare what it prints."""
import sys
print("e2e: no cases yet")
sys.exit(0)
