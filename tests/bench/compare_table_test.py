#!/usr/bin/env python3
"""bench/compare-table over the runs of two made-up builds: a case is compared across
a setting added to its name, and a program or case one build lacks fails the
comparison unless it is named as new or removed."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "compare-table")
PAIRS = 3


def benchmark(name, ms, error=False):
    run = {"name": name, "run_name": name, "run_type": "iteration", "cpu_time": ms * 1e6, "time_unit": "ns"}
    if error:
        run["error_occurred"] = True
    return run


def write_program(log, program, old, new, failed=()):
    """old and new: case name -> CPU ms, the same in every pair; failed: sides whose runs failed."""
    folder = os.path.join(log, program)
    os.makedirs(folder)
    for side, cases in (("old", old), ("new", new)):
        for pair in range(1, PAIRS + 1):
            stem = os.path.join(folder, f"{side}-{pair}")
            with open(stem + ".load", "w") as f:
                f.write("0.5\n")
            if side in failed:
                with open(stem + ".failed", "w") as f:
                    f.write("failed\n")
                continue
            with open(stem + ".json", "w") as f:
                json.dump({"benchmarks": [benchmark(n, ms) for n, ms in cases.items()]}, f)


def write_lone_program(log, program, side):
    os.makedirs(os.path.join(log, program))
    with open(os.path.join(log, program, "only"), "w") as f:
        f.write(side + "\n")


def run_table(log, env=None):
    result = subprocess.run([sys.executable, TABLE, log, str(PAIRS)], capture_output=True, text=True,
                            env={**os.environ, "BENCH_NEW": "", "BENCH_REMOVED": "", **(env or {})})
    return result.returncode, result.stdout + result.stderr


def row(output, program, case):
    rows = [line.split() for line in output.splitlines() if line.split()[:2] == [program, case]]
    return rows[0] if len(rows) == 1 else None


class CompareTableTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.log = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def test_a_case_is_compared_across_a_setting_added_to_its_name(self):
        for suffix in ("/min_time:0.500", "/iterations:40", "/repeats:3", "/real_time", "/min_time:0.500/real_time"):
            with self.subTest(suffix=suffix):
                log = os.path.join(self.log, suffix.replace("/", "_").replace(":", "-"))
                # The slip got slower too: a renamed case is guarded like any other.
                write_program(log, "charge_posting", {"Slip/Show": 2.0, "Post/Core": 4.0},
                              {"Slip/Show" + suffix: 3.0, "Post/Core": 4.0})
                status, output = run_table(log)
                self.assertEqual(status, 1, output)
                slip = row(output, "charge_posting", "Slip/Show")
                self.assertIsNotNone(slip, output)
                self.assertEqual(slip[2:5], ["2.000", "3.000", "1.50"], output)
                self.assertIn("ran as Slip/Show / Slip/Show" + suffix, output)
                self.assertIn("SLOWER in every pair", output)
                self.assertNotIn("only in", output)

    def test_a_renamed_case_as_fast_as_before_passes(self):
        write_program(self.log, "charge_posting", {"Slip/Show": 2.0}, {"Slip/Show/min_time:0.500": 2.0})
        status, output = run_table(self.log)
        self.assertEqual(status, 0, output)
        self.assertEqual(row(output, "charge_posting", "Slip/Show")[4], "1.00", output)

    def test_what_one_build_lacks_fails_unless_named(self):
        # (what is written, what the table must name, the variable that excuses it, its value)
        table = [
            (lambda log: write_program(log, "charge_posting", {"Slip/Show": 2.0, "Slip/Reprint": 1.0},
                                       {"Slip/Show": 2.0}),
             "charge_posting Slip/Reprint (only in the old build)", "BENCH_REMOVED", "Slip/Reprint"),
            (lambda log: write_program(log, "charge_posting", {"Slip/Show": 2.0},
                                       {"Slip/Show": 2.0, "Slip/Reprint/min_time:0.200": 1.0}),
             "charge_posting Slip/Reprint (only in the new build)", "BENCH_NEW", "Slip/Reprint"),
            (lambda log: write_lone_program(log, "soak", "new"), "soak (only in the new build)", "BENCH_NEW", "soak"),
            (lambda log: write_lone_program(log, "growth", "old"), "growth (only in the old build)",
             "BENCH_REMOVED", "growth"),
        ]
        for index, (write, named, variable, value) in enumerate(table):
            with self.subTest(named=named):
                log = os.path.join(self.log, str(index))
                write(log)
                status, output = run_table(log)
                self.assertEqual(status, 1, output)
                self.assertIn("in one build only, not named in BENCH_NEW or BENCH_REMOVED: " + named, output)
                # Named on the wrong side, it still fails.
                wrong = "BENCH_NEW" if variable == "BENCH_REMOVED" else "BENCH_REMOVED"
                self.assertEqual(run_table(log, {wrong: value})[0], 1)
                status, output = run_table(log, {variable: value})
                self.assertEqual(status, 0, output)
                self.assertIn("only in the", output)

    def test_cases_of_one_program_that_differ_only_by_a_setting_stay_apart(self):
        write_program(self.log, "posted_items", {"List/iterations:10": 1.0, "List/iterations:100": 10.0},
                      {"List/iterations:10": 1.0, "List/iterations:100": 10.0})
        status, output = run_table(self.log)
        self.assertEqual(status, 0, output)
        self.assertEqual(row(output, "posted_items", "List/iterations:10")[2], "1.000", output)
        self.assertEqual(row(output, "posted_items", "List/iterations:100")[2], "10.000", output)

    def test_a_case_timed_0_ms_is_compared_in_both_builds(self):
        # (old ms, new ms, the row's old, new and new/old, exit status)
        table = [
            (0.0, 0.0, ["0.000", "0.000", "1.00"], 0),
            (0.002, 0.0, ["0.002", "0.000", "0.00"], 0),
            (0.0, 0.002, ["0.000", "0.002", "inf"], 1),
        ]
        for index, (old, new, shown, expected) in enumerate(table):
            with self.subTest(old=old, new=new):
                log = os.path.join(self.log, str(index))
                write_program(log, "embedded_driver", {"Driver/Update": old, "Driver/ReadByKey": 0.025},
                              {"Driver/Update": new, "Driver/ReadByKey": 0.025})
                status, output = run_table(log)
                self.assertEqual(status, expected, output)
                self.assertEqual(row(output, "embedded_driver", "Driver/Update")[2:5], shown, output)
                self.assertNotIn("only in", output)
                self.assertNotIn("no run of", output)

    def test_a_failed_run_is_not_taken_for_a_missing_case(self):
        write_program(self.log, "patient_list", {"PatientList/Fill": 5.0}, {}, failed=("new",))
        status, output = run_table(self.log)
        self.assertEqual(status, 2, output)
        self.assertIn("failed: patient_list (new, pair 1)", output)
        self.assertNotIn("in one build only", output)


if __name__ == "__main__":
    unittest.main()
