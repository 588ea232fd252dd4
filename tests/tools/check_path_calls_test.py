#!/usr/bin/python3
"""The path-call check on sample sources: each form it must see, the function it names for a
call, and how the reviewed list is matched against the call sites."""

import os
import re
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SAMPLES = os.path.join(SOURCE_ROOT, "tests", "fixtures", "path_calls")
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tools"))

import check_path_calls  # noqa: E402

# "// expect: KIND @ FUNCTION", or in a block comment on a line that a backslash continues.
EXPECT = re.compile(r"(?://|/\*)\s*expect:\s*(.+?)(?:\s+@\s+(.+?))?\s*(?:\*/\s*\\)?$")
USER_SIDE_SAMPLE = "host/linux_client/app/user_file_helper_child.cpp"

# Every kind of by-path call the check knows; each needs a sample among the fixtures.
FORMS = [
    "QDir::mkpath", "QDir::removeRecursively", "QFile::moveToTrash", "QDir::mkdir",
    "QDir::rmdir", "QFile/QDir::rename", "QFile::remove", "QFile::copy", "QFile::link",
    "QFile::setPermissions", "QFile::resize", "QSaveFile", "QLockFile",
    "QTemporaryFile/QTemporaryDir with a template", "QSettings with a path",
    "QSettings user scope", "QLocalServer::listen", "QLocalServer::removeServer",
    "QImage/QPixmap::save", "QFile::open for writing", "QFile::open mode in a variable",
    "QFile/QDir::remove", "libc mkdir", "libc rename", "libc unlink", "libc rmdir",
    "libc remove", "libc link", "libc creat", "libc chown", "libc chmod", "libc truncate",
    "libc mkfifo", "libc mkstemp/mkdtemp", "libc open for writing", "libc open flags in a variable",
    "libc openat AT_FDCWD for writing", "libc renameat with AT_FDCWD",
    "libc renameat2 with AT_FDCWD", "libc unlinkat with AT_FDCWD", "libc mkdirat with AT_FDCWD",
    "libc fopen for writing", "libc fopen mode in a variable",
    "std::filesystem::create_directories", "std::filesystem::create_directory",
    "std::filesystem::rename", "std::filesystem::remove", "std::filesystem::remove_all",
    "std::filesystem::copy", "std::filesystem::create_symlink",
    "std::filesystem::create_hard_link", "std::filesystem::permissions",
    "std::filesystem::resize_file", "std::ofstream", "std::fstream for output",
    "std::fstream mode in a variable",
    "libc bind AF_UNIX", "QProcess::setStandardOutputFile/ErrorFile",
    "posix_spawn_file_actions_addopen for writing",
    "posix_spawn_file_actions_addopen flags in a variable", "libc system",
    "libc utimensat with AT_FDCWD", "libc utimes", "libc setxattr", "libc removexattr",
    "QImageWriter with a file name", "libc unlink through a pointer",
    "libc remove through a pointer", "libc mkdir through a pointer",
    "QFile::remove through a pointer", "std::filesystem::remove through a pointer",
    "libc open of a folder", "libc openat AT_FDCWD of a folder", "WebmWriter::Open",
    "libc openat2 with AT_FDCWD", "OpenAt2 with AT_FDCWD", "WalkWithoutLinks with AT_FDCWD",
    "libc fork", "libc vfork", "libc clone", "libc posix_spawn", "libc exec", "libc popen",
    "QProcess start", "dlopen by path", "dlopen name in a variable", "QLibrary by path",
    "QLibrary name in a variable", "dlopen through a pointer", "libc fork through a pointer",
]


def sample_files():
    for directory, _, names in os.walk(SAMPLES):
        for name in sorted(names):
            yield os.path.join(directory, name)


def relative_to_samples(path):
    return os.path.relpath(path, SAMPLES).replace(os.sep, "/")


def expectations(text):
    """{line: (kind, function or None)} from the "expect:" comments of a sample."""
    found = {}
    for number, line in enumerate(text.splitlines(), 1):
        m = EXPECT.search(line)
        if m:
            found[number] = (m.group(1), m.group(2))
    return found


def write_tree(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(textwrap.dedent(text))


class SamplesTest(unittest.TestCase):
    def test_each_sample_line_yields_exactly_its_expected_call(self):
        for path in sample_files():
            with open(path, encoding="utf-8") as source:
                text = source.read()
            expected = expectations(text)
            sites = check_path_calls.file_call_sites(SAMPLES, relative_to_samples(path))
            found = {line: kind for kind, _, line in sites}
            with self.subTest(sample=os.path.basename(path)):
                self.assertEqual(len(found), len(sites), f"two calls on one line: {sites}")
                self.assertEqual({line: kind for line, (kind, _) in expected.items()}, found)
                for kind, function, line in sites:
                    wanted = expected[line][1]
                    if wanted:
                        self.assertEqual(wanted, function, f"line {line} ({kind})")

    def test_every_form_has_a_sample(self):
        sampled = set()
        for path in sample_files():
            with open(path, encoding="utf-8") as source:
                sampled |= {kind for kind, _ in expectations(source.read()).values()}
        self.assertEqual([], [form for form in FORMS if form not in sampled])

    def test_the_tree_walk_reaches_every_sample_file(self):
        scanned = {relative for relative, _, _ in check_path_calls.scan_tree(SAMPLES)}
        expected = {relative_to_samples(path) for path in sample_files()} - {USER_SIDE_SAMPLE}
        self.assertEqual(expected, scanned)

    def test_only_the_user_side_helper_child_is_passed_over(self):
        # Its calls are real ones (the same text under another name is reported), and nothing
        # but that repository path is passed over.
        with open(os.path.join(SAMPLES, USER_SIDE_SAMPLE), encoding="utf-8") as source:
            text = source.read()
        self.assertEqual(4, len(check_path_calls.call_sites(text)))
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {
                USER_SIDE_SAMPLE: text,
                "host/linux_client/app/elsewhere/user_file_helper_child.cpp": text,
                "host/linux_client/app/user_file_helper_child.h": text,
                "tools/path_calls_reviewed.txt": "",
            })
            self.assertEqual(
                {"host/linux_client/app/elsewhere/user_file_helper_child.cpp",
                 "host/linux_client/app/user_file_helper_child.h"},
                {relative for relative, _, _ in check_path_calls.scan_tree(root)})


class ReviewedListTest(unittest.TestCase):
    SOURCE = """\
        #include <cstdio>
        void Reviewed(const char* p) { ::rename(p, "b"); }
        void Added(const char* p) { ::rename(p, "c"); }
        """
    BOTH = ("host/sample.cpp | Reviewed | libc rename | 1 | checked\n"
            "host/sample.cpp | Added | libc rename | 1 | checked\n")

    def run_check(self, source, reviewed):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {"host/sample.cpp": source, "tools/path_calls_reviewed.txt": reviewed})
            lines = []
            status = check_path_calls.check(root, out=lines.append)
            return status, "\n".join(lines)

    def test_an_entry_covers_only_its_own_function(self):
        status, output = self.run_check(
            self.SOURCE, "[reviewed]\nhost/sample.cpp | Reviewed | libc rename | 1 | checked\n")
        self.assertEqual(1, status)
        self.assertIn("host/sample.cpp | Added | libc rename | 1 | <why", output)
        self.assertNotIn("| Reviewed |", output)

    def test_every_site_reviewed_passes_and_pending_is_only_noted(self):
        status, output = self.run_check(
            self.SOURCE,
            "[reviewed]\nhost/sample.cpp | Reviewed | libc rename | 1 | checked\n"
            "[pending]\nhost/sample.cpp | Added | libc rename | 1 | being mended\n")
        self.assertEqual(0, status, output)
        self.assertIn("pending: being mended", output)

    def test_an_entry_that_matches_no_call_fails(self):
        status, output = self.run_check(
            self.SOURCE, self.BOTH + "host/sample.cpp | Gone | libc unlink | 1 | was here once\n")
        self.assertEqual(1, status)
        self.assertIn("'host/sample.cpp | Gone | libc unlink' matches no call", output)

    def test_one_more_call_in_a_reviewed_function_needs_its_count_raised(self):
        grown = self.SOURCE.replace('::rename(p, "c");', '::rename(p, "c"); ::rename(p, "d");')
        status, output = self.run_check(grown, self.BOTH)
        self.assertEqual(1, status)
        self.assertIn("host/sample.cpp | Added | libc rename | 2 | checked", output)
        self.assertEqual(0, self.run_check(self.SOURCE, self.BOTH)[0])

    def test_a_malformed_or_repeated_entry_fails_with_its_line(self):
        for reviewed, message in [
                ("host/sample.cpp | Reviewed | libc rename | checked\n",
                 "reviewed.txt:1: expected"),
                ("host/sample.cpp | Reviewed | libc rename | 0 | gone\n",
                 "reviewed.txt:1: expected"),
                ("host/sample.cpp | Reviewed | libc rename | 1 | a\n"
                 "host/sample.cpp | Reviewed | libc rename | 1 | b\n", "reviewed.txt:2: "),
        ]:
            with self.subTest(reviewed=reviewed):
                status, output = self.run_check(self.SOURCE, reviewed)
                self.assertEqual(1, status)
                self.assertIn(message, output)

    def test_a_member_declared_in_the_header_is_known_by_its_type(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {
                "host/holder.h": "class Holder { QFile file_; };\n",
                "host/holder.cpp": "void Holder::Drop() { file_.remove(); }\n",
                "tools/path_calls_reviewed.txt": "",
            })
            self.assertEqual({("host/holder.cpp", "Holder::Drop", "QFile/QDir::remove")},
                             set(check_path_calls.scan_tree(root)))


if __name__ == "__main__":
    unittest.main()
