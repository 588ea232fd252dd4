#!/usr/bin/python3
"""Lists every call in product code that creates, renames, moves or deletes a file by path.

An elevated run must not do that under the invoking user's home: such a call follows whatever
link the user placed there. Each call found must be named in the reviewed list
(tools/path_calls_reviewed.txt) with the reason it is safe; anything else fails the check, so a
new writer gets looked at before it lands.

Usage: check_path_calls.py [SOURCE_DIR]   (exit 0 when every call is reviewed, 1 otherwise)
       check_path_calls.py --self-test    (the detection, on samples)
"""

import os
import re
import sys

PRODUCT_FOLDERS = ("core", "providers", "host")
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
REVIEWED_LIST = os.path.join("tools", "path_calls_reviewed.txt")

# Receivers whose member calls touch the file system (QDir, QFile and kin).
FILE_TYPES = r"(?:QDir|QFile|QSaveFile|QTemporaryFile|QLockFile)"
# A call's start that is not a member of something else: bare or with a leading "::".
FREE = r"(?<![\w.>:])(?:::)?"
WRITE_FLAGS = re.compile(r"\b(?:WriteOnly|ReadWrite|Append|NewOnly|Truncate)\b")

# (call name as the list spells it, a word it needs, pattern matched on code without comments
# and strings); a file without the word is passed over quickly.
SIMPLE_CALLS = [
    ("QDir::mkpath", "mkpath", re.compile(r"\bmkpath\s*\(")),
    ("QDir::removeRecursively", "removeRecursively", re.compile(r"\bremoveRecursively\s*\(")),
    ("QFile::moveToTrash", "moveToTrash", re.compile(r"\bmoveToTrash\s*\(")),
    ("QDir::mkdir", "mkdir", re.compile(r"(?:\.|->)\s*mkdir\s*\(")),
    ("QDir::rmdir", "rmdir", re.compile(r"(?:\.|->)\s*rmdir\s*\(")),
    ("QFile/QDir::rename", "rename", re.compile(r"(?:\.|->|\bQFile::|\bQDir::)\s*rename\s*\(")),
    ("QFile::remove", "QFile::remove", re.compile(r"\bQFile::remove\s*\(")),
    ("QFile::copy", "QFile::copy", re.compile(r"\bQFile::copy\s*\(")),
    ("QFile::link", "QFile::link", re.compile(r"\bQFile::link\s*\(")),
    ("QSaveFile", "QSaveFile", re.compile(r"\bQSaveFile\b")),
    ("std::ofstream", "ofstream", re.compile(r"\b(?:std::)?ofstream\b")),
    ("std::filesystem::create_directories", "create_directories",
     re.compile(r"\b(?:filesystem|fs)::create_directories\s*\(")),
    ("std::filesystem::create_directory", "create_directory",
     re.compile(r"\b(?:filesystem|fs)::create_directory\s*\(")),
    ("std::filesystem::rename", "rename", re.compile(r"\b(?:filesystem|fs)::rename\s*\(")),
    ("std::filesystem::remove", "remove", re.compile(r"\b(?:filesystem|fs)::remove\s*\(")),
    ("std::filesystem::remove_all", "remove_all", re.compile(r"\b(?:filesystem|fs)::remove_all\s*\(")),
    ("std::filesystem::copy", "copy", re.compile(r"\b(?:filesystem|fs)::copy(?:_file)?\s*\(")),
    ("std::filesystem::create_symlink", "symlink",
     re.compile(r"\b(?:filesystem|fs)::create_(?:directory_)?symlink\s*\(")),
    ("libc mkdir", "mkdir", re.compile(FREE + r"mkdir\s*\(")),
    ("libc rename", "rename", re.compile(FREE + r"rename\s*\(")),
    ("libc unlink", "unlink", re.compile(FREE + r"unlink\s*\(")),
    ("libc rmdir", "rmdir", re.compile(FREE + r"rmdir\s*\(")),
    ("libc remove", "remove", re.compile(FREE + r"remove\s*\(")),
    ("libc link", "link", re.compile(FREE + r"(?:sym)?link\s*\(")),
    ("libc creat", "creat", re.compile(FREE + r"creat\s*\(")),
    # The program's own writers by path: a caller that an elevated run reaches must not use
    # them under the user's home.
    ("core::WriteFileAtomically", "WriteFileAtomically",
     re.compile(r"(?<![\w.>])(?:core::)?WriteFileAtomically\s*\(")),
    ("core::RemoveFileIfPresent", "RemoveFileIfPresent",
     re.compile(r"(?<![\w.>])(?:core::)?RemoveFileIfPresent\s*\(")),
    ("core::CreateParentFolders", "CreateParentFolders",
     re.compile(r"(?<![\w.>])(?:core::)?CreateParentFolders\s*\(")),
    ("core::SaveSettingsFile", "SaveSettingsFile",
     re.compile(r"(?<![\w.>])(?:core::)?SaveSettingsFile\s*\(")),
    ("core::SaveFlightTrace", "SaveFlightTrace",
     re.compile(r"(?<![\w.>])(?:core::)?SaveFlightTrace\s*\(")),
    ("core::LoadSettingsFile", "LoadSettingsFile",
     re.compile(r"(?<![\w.>])(?:core::)?LoadSettingsFile\b")),
    ("core::MoveSettingsFileAside", "MoveSettingsFileAside",
     re.compile(r"(?<![\w.>])(?:core::)?MoveSettingsFileAside\b")),
    ("WebmWriter::Open", "WebmWriter::Open", re.compile(r"\bWebmWriter::Open\s*\(")),
]
# Where each of the program's own writers lives: its definition and its overloads' calls to
# one another are not uses.
HELPER_HOMES = {
    "core::WriteFileAtomically": "core/io/durable_files",
    "core::RemoveFileIfPresent": "core/io/durable_files",
    "core::CreateParentFolders": "core/io/durable_files",
    "core::SaveSettingsFile": "core/settings/settings_file",
    "core::LoadSettingsFile": "core/settings/settings_file",
    "core::MoveSettingsFileAside": "core/settings/settings_file",
    "core::SaveFlightTrace": "core/flight/flight_trace_files",
    "WebmWriter::Open": "host/linux_client/recording/webm_writer",
}
# Calls judged by their arguments: open for writing, and libc open with O_CREAT.
QT_OPEN = re.compile(r"(?:\.|->)\s*open\s*\(")
LIBC_OPEN = re.compile(FREE + r"open(?:64)?\s*\(")
FOPEN = re.compile(FREE + r"fopen\s*\(")
# A member remove() is a file's only on a QFile or QDir: a variable declared so in the file,
# or a temporary made on the spot.
MEMBER_REMOVE = re.compile(r"(?:\.|->)\s*remove\s*\(")
TEMPORARY_FILE = re.compile(r"\b" + FILE_TYPES + r"\s*\([^;()]*\)\s*$")
DECLARED_FILE = re.compile(r"\b" + FILE_TYPES + r"\s*[&*]?\s+(\w+)\s*[({;=]")
DECLARED_BUFFER = re.compile(r"\b(?:QBuffer|QProcess|QLocalSocket|QTcpSocket|QSslSocket"
                             r"|QUdpSocket|QNetworkReply)\s*[&*]?\s+(\w+)\s*[({;=]")


COMMENT_OR_STRING = re.compile(
    r'//[^\n]*|/\*.*?\*/|(?<![\w])R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'",
    re.S)


def blank(text):
    return re.sub(r"[^\n]", " ", text)


def blank_comments_and_strings(text):
    """Returns (code without comments, code without comments and strings), same length."""

    def without_comments(m):
        return blank(m.group(0)) if m.group(0)[0] == "/" else m.group(0)

    def without_either(m):
        token = m.group(0)
        if token[0] == "/":
            return blank(token)
        return token[0] + blank(token[1:-1]) + token[-1]

    return (COMMENT_OR_STRING.sub(without_comments, text),
            COMMENT_OR_STRING.sub(without_either, text))


def arguments_at(code, open_paren):
    """The text between the parenthesis at `open_paren` and its match."""
    depth = 0
    for j in range(open_paren, min(len(code), open_paren + 2000)):
        if code[j] == "(":
            depth += 1
        elif code[j] == ")":
            depth -= 1
            if depth == 0:
                return code[open_paren + 1:j]
    return code[open_paren + 1:open_paren + 2000]


def receiver_before(code, position):
    """The name a member call at `position` (its "." or "->") is made on."""
    match = re.search(r"(\w+)\s*$", code[max(0, position - 200):position])
    return match.group(1) if match else None


NOT_A_TYPE = {"return", "else", "case", "do", "co_return", "throw"}


def is_declaration_or_local(code, match):
    """True for "Type link(...)" (a variable) or a call of a local callable of that name."""
    before = code[max(0, match.start() - 80):match.start()]
    word = re.search(r"(\w+)\s*$", before)
    if word and word.group(1) not in NOT_A_TYPE:
        return True
    if re.search(r"[>&*]\s*$", before) and not re.search(r"(?:&&|\|\||->)\s*$", before):
        return True
    name = re.match(r"(?:::)?(\w+)", code[match.start():]).group(1)
    return re.search(r"\b\w[\w:<>]*\s+" + name + r"\s*=", code) is not None


# Every call above needs one of these words; most files have none and are passed over.
ANY_CALL_WORD = re.compile("|".join([word for _, word, _ in SIMPLE_CALLS] +
                                    ["O_CREAT", "fopen", "WriteOnly", "ReadWrite", "Append",
                                     "NewOnly", "Truncate"]))


def find_calls(text):
    """Every (call name, offset) in one file's text."""
    if not ANY_CALL_WORD.search(text):
        return []
    with_strings, code = blank_comments_and_strings(text)
    code = re.sub(r"^\s*#\s*include[^\n]*", lambda m: " " * len(m.group(0)), code, flags=re.M)
    found = []
    for name, word, pattern in SIMPLE_CALLS:
        if word not in code:
            continue
        for m in pattern.finditer(code):
            if not (name.startswith("libc ") and is_declaration_or_local(code, m)):
                found.append((name, m.start()))
    file_names = set(DECLARED_FILE.findall(code))
    not_files = set(DECLARED_BUFFER.findall(code)) - file_names
    for m in MEMBER_REMOVE.finditer(code):
        if receiver_before(code, m.start()) in file_names or \
                TEMPORARY_FILE.search(code[max(0, m.start() - 200):m.start()]):
            found.append(("QFile/QDir::remove", m.start()))
    for m in QT_OPEN.finditer(code):
        if receiver_before(code, m.start()) in not_files:
            continue
        if WRITE_FLAGS.search(arguments_at(code, m.end() - 1)):
            found.append(("QFile::open for writing", m.start()))
    for m in LIBC_OPEN.finditer(code) if "O_CREAT" in code else ():
        if "O_CREAT" in arguments_at(code, m.end() - 1):
            found.append(("libc open O_CREAT", m.start()))
    for m in FOPEN.finditer(code) if "fopen" in code else ():
        mode = re.findall(r'"([^"]*)"', arguments_at(with_strings, m.end() - 1))
        if mode and re.search(r"[wa+]", mode[-1]):
            found.append(("libc fopen for writing", m.start()))
    return found


def read_reviewed(path):
    """{(file, call): (reason, pending)} from the reviewed list."""
    reviewed = {}
    pending = False
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if line in ("[reviewed]", "[pending]"):
                pending = line == "[pending]"
                continue
            if not line or line.startswith("#"):
                continue
            parts = [part.strip() for part in line.split("|", 2)]
            if len(parts) != 3 or not all(parts):
                sys.exit(f"{path}:{number}: expected 'file | call | reason'")
            reviewed[(parts[0], parts[1])] = (parts[2], pending)
    return reviewed


# (sample code, the calls it must yield in order)
SELF_TEST_CASES = [
    ('QDir().mkpath(folder);', ["QDir::mkpath"]),
    ('if (::mkdir(path.c_str(), 0700) != 0) return;', ["libc mkdir"]),
    ('mkdirat(fd, name, 0700); renameat(a, b, c, d); unlinkat(fd, n, 0);', []),
    ('// mkdir(p) in a comment\nconst char* t = "rename(a, b)";', []),
    ('const QUrl link(url); std::string_view link(t, n);', []),
    ('kept.erase(std::remove(kept.begin(), kept.end(), x), kept.end());', []),
    ('const EntryCallback remove = cb; remove(copy);', []),
    ('ok = ok && ::rename(a.c_str(), b.c_str()) == 0;', ["libc rename"]),
    ('QFile file(p); file.open(QIODevice::WriteOnly | QIODevice::Text);',
     ["QFile::open for writing"]),
    ('QFile file(p); file.open(QIODevice::ReadOnly); file.remove();', ["QFile/QDir::remove"]),
    ('QBuffer buffer(&bytes); buffer.open(QIODevice::WriteOnly);', []),
    ('list.remove(3); QDir(folder).remove(name);', ["QFile/QDir::remove"]),
    ('int fd = ::open(p, O_WRONLY | O_CREAT | O_EXCL, 0600);', ["libc open O_CREAT"]),
    ('int fd = ::open(p, O_RDONLY | O_CLOEXEC);', []),
    ('FILE* f = fopen(p, "ab");', ["libc fopen for writing"]),
    ('std::ofstream(path) << text;', ["std::ofstream"]),
    ('fs::create_directories(p, error); std::filesystem::remove_all(p);',
     ["std::filesystem::create_directories", "std::filesystem::remove_all"]),
    ('QSaveFile file(path);', ["QSaveFile"]),
    ('QFile(name).moveToTrash();', ["QFile::moveToTrash"]),
    ('core::WriteFileAtomically(path, bytes);', ["core::WriteFileAtomically"]),
]


def self_test():
    failures = 0
    for code, expected in SELF_TEST_CASES:
        found = [name for name, _ in sorted(find_calls(code), key=lambda hit: hit[1])]
        if found != expected:
            failures += 1
            print(f"self-test: {code!r} gave {found}, expected {expected}")
    print(f"self-test: {len(SELF_TEST_CASES) - failures} of {len(SELF_TEST_CASES)} samples right")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    reviewed = read_reviewed(os.path.join(root, REVIEWED_LIST))
    hits = {}
    for folder in PRODUCT_FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for call, offset in find_calls(text):
                    if HELPER_HOMES.get(call) == os.path.splitext(relative)[0]:
                        continue
                    line = text.count("\n", 0, offset) + 1
                    hits.setdefault((relative, call), []).append(line)

    unreviewed = sorted(key for key in hits if key not in reviewed)
    pending = sorted(key for key in hits if key in reviewed and reviewed[key][1])
    stale = sorted(key for key in reviewed if key not in hits)
    for relative, call in unreviewed:
        lines = ", ".join(str(line) for line in sorted(hits[(relative, call)]))
        print(f"{relative}:{hits[(relative, call)][0]}: {call} by path (lines {lines}) is not "
              f"in {REVIEWED_LIST}")
    if unreviewed:
        print(f"\n{len(unreviewed)} unreviewed call(s). In an elevated run, create, move or "
              "delete under the user's home through the descriptor walk of "
              "host/linux_client/app/invoking_user_files.h or in a child dropped to the user; "
              f"then add 'file | call | reason' to {REVIEWED_LIST}.")
    for relative, call in pending:
        lines = ", ".join(str(line) for line in sorted(hits[(relative, call)]))
        print(f"note: {relative}:{hits[(relative, call)][0]}: {call} (lines {lines}) is pending: "
              f"{reviewed[(relative, call)][0]}")
    failed = bool(unreviewed)
    for key in stale:
        if reviewed[key][1]:
            print(f"note: {key[0]} | {key[1]}: pending entry no longer found; remove it")
        else:
            print(f"{REVIEWED_LIST}: '{key[0]} | {key[1]}' matches no call; remove the entry")
            failed = True
    print(f"{sum(len(lines) for lines in hits.values())} path calls in {len(hits)} "
          f"file/call pairs; {len(unreviewed)} unreviewed, {len(pending)} pending.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
