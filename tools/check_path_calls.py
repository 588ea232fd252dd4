#!/usr/bin/python3
"""Lists every call site in product code that creates, renames, moves, deletes or writes a file
by path, and fails for one that nobody has reviewed.

In an elevated run (pkexec, sudo, doas) a call by path made as root under the invoking user's
home follows whatever link the user placed there, with root's rights. Each call site found
must be named in the reviewed list (tools/path_calls_reviewed.txt) by its file, the function it
sits in and its kind, with the reason an elevated run cannot reach the user's home through it.
Each entry also names how many such calls the function holds: a new call of a reviewed kind in
another function of the same file is a new site and fails, so does one more in the same
function until the count is raised, and so does an entry that no longer matches any call, so
the list stays true.

A call site is a call of one of the known forms, or such a function handed to std::invoke, or
its address taken ("... through a pointer"): Qt's file, folder, settings, lock, temporary,
image-writer and process-output calls, libc's and std::filesystem's by-path calls (a name
brought in by a using declaration too), a folder opened by path (a writer then creates in it
by name, as WebmWriter::Open does, so the folder open is where such a wrapper shows), openat2
through syscall() and the scan root's own openers given AT_FDCWD, system(), an AF_UNIX bind and
a spawn's open. A call in a #define body is named by its macro,
"(macro NAME)".

Process starts and code loads are call sites too: fork, vfork, clone (also through syscall),
posix_spawn*, the exec* family, popen, system, a QProcess start, and dlopen or QLibrary given a
path or a name in a variable (a plain library name is the loader's, not the user's). Outside
providers/process/child_process.cpp, the one function that starts a child with only the
descriptors it is handed and never dumpable, each must be reviewed like a call by path.

One file is not scanned: host/linux_client/app/user_file_helper_child.cpp holds only the
operations on the user's files as the user carries them out: in the user-side helper's child,
which drops to the desktop user for good before it acts on any path, and in the process of a
normal run, which is the user (an elevated run only ever asks the helper), so the kernel applies
the user's own rights there. A call by path in any other function
an elevated run reaches is a finding until it is reviewed, however the helper is reached from it.

Writers inside libraries that no call here names, each found writing under HOME in an elevated
run; look for the next one of this sort whenever a library starts to be used:
  - QFileDialog saves its history and sidebar through QSettings(UserScope, "QtProject"), that
    is $XDG_CONFIG_HOME/QtProject.conf or ~/.config/QtProject.conf, when a dialog closes;
  - QSettings' user scope in general (any QSettings made without a path), on sync or when the
    object goes away, written with a QSaveFile next to the target;
  - a QLocalServer's socket, made and removed by name under the runtime or temporary folder;
  - QLockFile, which creates, rewrites and removes its lock file by path;
  - fontconfig's cache under $XDG_CACHE_HOME/fontconfig (or ~/.cache/fontconfig);
  - a GPU driver's shader cache under $XDG_CACHE_HOME (Mesa's mesa_shader_cache, NVIDIA's
    nvidia/GLCache, or ~/.nv) on a machine with a real GPU, and Qt's own cache of linked OpenGL
    shader programs under the cache location;
  - a desktop theme's native file dialog: GTK's writes recently-used.xbel in the data folder,
    KDE's its own settings.
app/elevated_library_homes.cpp points Qt's user scope and the shader caches at root's own
folders and keeps the native dialogs off in an elevated run; a new writer of this sort is sent
there too.

Usage: check_path_calls.py [SOURCE_DIR]   (exit 0 when every call site is reviewed, 1 otherwise)
"""

import bisect
import os
import re
import sys

PRODUCT_FOLDERS = ("core", "providers", "host")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                   ".tpp")
REVIEWED_LIST = os.path.join("tools", "path_calls_reviewed.txt")
# Code that runs only in the user-side helper's child, after it dropped to the desktop user for
# good: its calls by path act with the user's own rights, so they are not looked for there.
USER_SIDE_FILES = {"host/linux_client/app/user_file_helper_child.cpp"}
FILE_SCOPE = "(file scope)"

# ---------------------------------------------------------------------------------------------
# Code without comments, strings and preprocessor lines, the same length as the text so that
# offsets and line numbers carry over.

COMMENT_OR_LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/'
    r'|(?<![\w])(?:u8|u|U|L)?R"([^(\s"\\]{0,16})\(.*?\)\1"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|(?<![\w'])(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+'",
    re.S)
PREPROCESSOR_LINE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)


def blank(text):
    return re.sub(r"[^\n]", " ", text) if "\n" in text else " " * len(text)


def without_comments(text):
    """(text with strings kept, text with string contents blanked); no comments, directives
    kept."""

    def keep_strings(m):
        return blank(m.group(0)) if m.group(0)[0] == "/" else m.group(0)

    def blank_strings(m):
        token = m.group(0)
        if token[0] == "/":
            return blank(token)
        quote = token.index(token[-1])
        return token[:quote + 1] + blank(token[quote + 1:-1]) + token[-1]

    return COMMENT_OR_LITERAL.sub(keep_strings, text), COMMENT_OR_LITERAL.sub(blank_strings, text)


def without_directives(form):
    return PREPROCESSOR_LINE.sub(lambda m: blank(m.group(0)), form)


def strip_code(text):
    """(code with strings kept, code with string contents blanked); no comments or directives."""
    return tuple(without_directives(form) for form in without_comments(text))


# A macro's name and parameters; what follows them on its logical line is its body.
MACRO_HEAD = re.compile(r"[ \t]*#[ \t]*define[ \t]+(\w+)(?:\([^)]*\))?")


def macro_bodies(with_strings, code):
    """The #define bodies of both forms of without_comments, at their own offsets and with
    everything else blanked, and [(body start, body end, macro name)]. A body is scanned apart
    from the code around it: its braces need not balance."""
    spans = []
    for line in PREPROCESSOR_LINE.finditer(code):
        head = MACRO_HEAD.match(code, line.start(), line.end())
        if head:
            spans.append((head.end(), line.end(), head.group(1)))

    def bodies_of(form):
        pieces, at = [], 0
        for start, end, _ in spans:
            pieces.append(blank(form[at:start]))
            pieces.append(form[start:end].replace("\\\n", " \n"))
            at = end
        pieces.append(blank(form[at:]))
        return "".join(pieces)

    return bodies_of(with_strings), bodies_of(code), spans


# ---------------------------------------------------------------------------------------------
# Enclosing functions: a brace-depth scan of namespace and class scopes. Everything inside a
# function body (blocks, lambdas, local classes) belongs to that function.

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignas",
            "alignof", "__attribute__", "static_assert", "new", "delete", "throw", "noexcept",
            "requires", "co_return", "co_await", "typeid", "case", "do", "else", "try"}
QUALIFIERS = re.compile(
    r"\s*(?:(?:const|volatile|override|final|mutable|constexpr|&&|&|[A-Z][A-Z0-9_]+)\s*)*"
    r"(?:(?:->|requires\b|noexcept\b|throw\s*\().*)?", re.S)
INIT_LIST = re.compile(r"\s*(?:noexcept\s*)?:(?!:)")
OPERATOR_NAME = re.compile(
    r"((?:\w+\s*::\s*)*operator\s*(?:\(\s*\)|\[\s*\]|\"\s*\"\s*\w+|new\b(?:\s*\[\s*\])?"
    r"|delete\b(?:\s*\[\s*\])?|[^\w\s(]+|\w[\w\s:<>*&]*?))\s*$")
PLAIN_NAME = re.compile(r"((?:\w+\s*::\s*)*~?\s*\w+)\s*$")
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>;{}()]*>")
CLASS_HEAD = re.compile(r"\b(?:class|struct|union|enum)\b(?:\s+(?:class|struct))?"
                        r"(?:\s*\[\[[^\]]*\]\])?(?:\s+alignas\s*\([^)]*\))?\s*(\w+)?")
INITIALIZED_NAME = re.compile(r"(\w+)\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)|$)")


def top_level_parens(text):
    groups, depth, start = [], 0, 0
    for m in re.finditer(r"[()]", text):
        if m.group(0) == "(":
            if depth == 0:
                start = m.start()
            depth += 1
        elif depth > 0:
            depth -= 1
            if depth == 0:
                groups.append((start, m.start()))
    return groups


def function_head(prefix):
    """(name, offset of its initializer list in `prefix` or None) when `prefix` is the head of a
    function definition."""
    for open_at, close_at in top_level_parens(prefix):
        after = prefix[close_at + 1:]
        listed = INIT_LIST.match(after)
        init_list = close_at + 1 + listed.end() - 1 if listed else None
        if init_list is None and QUALIFIERS.fullmatch(after) is None:
            continue
        before = prefix[:open_at]
        named = OPERATOR_NAME.search(before)
        if named is None:
            tail = before[-400:]
            while True:
                shorter = TEMPLATE_ARGUMENTS.sub("", tail)
                if shorter == tail:
                    break
                tail = shorter
            named = PLAIN_NAME.search(tail)
        if named is None:
            continue
        name = re.sub(r"\s+", "", named.group(1))
        if name.split("::")[-1].lstrip("~") in KEYWORDS or name[0].isdigit():
            continue
        return name, init_list
    return None


def function_spans(code):
    """([(body start, body end, name)] of every function and namespace- or class-scope brace
    initializer, in order; [(start, end, name)] of every class body)."""
    spans = []
    class_spans = []
    scopes = []  # (kind, name, start) of the namespaces, classes and extern blocks we are in
    prefix_start = 0
    paren_depth = 0
    # Braces met inside the statement being read (lambdas in a member initializer list or a
    # default argument): they belong to whatever the statement turns out to define.
    inner = []
    tokens = list(re.finditer(r"[{};()]", code))
    i = 0

    def matching_brace(k):
        depth = 0
        while k < len(tokens):
            ch = tokens[k].group(0)
            if ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    return k
            k += 1
        return len(tokens) - 1

    def qualified(name):
        owners = [scope[1] for scope in scopes if scope[0] == "class" and scope[1]]
        return "::".join(owners + [name]) if owners else name

    def define(start, end, name):
        spans.extend((inner_start, inner_end, name) for inner_start, inner_end in inner)
        spans.append((start, end, name))
        inner.clear()

    while i < len(tokens):
        token = tokens[i]
        ch = token.group(0)
        if ch == "(":
            paren_depth += 1
        elif ch == ")":
            paren_depth = max(0, paren_depth - 1)
        elif ch == ";":
            if paren_depth == 0:
                prefix_start = token.end()
                inner.clear()
        elif ch == "}":
            if scopes:
                kind, name, start = scopes.pop()
                if kind == "class":
                    class_spans.append((start, token.end(), qualified(name or "")))
            prefix_start = token.end()
            paren_depth = 0
            inner.clear()
        else:  # "{"
            prefix = code[prefix_start:token.start()]
            head = function_head(prefix) if paren_depth == 0 else None
            if paren_depth > 0 or (head and head[1] is not None and
                                   re.search(r"[\w>]\s*$", prefix)):
                # A brace initializer or lambda in a default argument or a member initializer
                # list.
                end = matching_brace(i)
                inner.append((token.start(), tokens[end].end()))
                i = end + 1
                continue
            if head:
                end = matching_brace(i)
                # A constructor's member initializer list is the constructor's too.
                start = token.start() if head[1] is None else prefix_start + head[1]
                define(start, tokens[end].end(), qualified(head[0]))
                i = end + 1
                prefix_start = tokens[end].end() if end < len(tokens) else len(code)
                continue
            last_paren = prefix.rfind(")")
            class_head = CLASS_HEAD.search(prefix, last_paren + 1)
            if re.match(r"\s*(?:inline\s+)?namespace\b", prefix):
                scopes.append(("namespace", None, token.start()))
            elif re.search(r"\bextern\s*\"\s*\"\s*$", prefix):
                scopes.append(("extern", None, token.start()))
            elif class_head and "=" not in prefix[class_head.start():]:
                scopes.append(("class", class_head.group(1), token.start()))
            else:
                end = matching_brace(i)
                declared = INITIALIZED_NAME.search(prefix)
                name = qualified(declared.group(1)) if declared else FILE_SCOPE
                define(token.start(), tokens[end].end(), name)
                i = end + 1
                prefix_start = tokens[end].end() if end < len(tokens) else len(code)
                continue
            prefix_start = token.end()
            inner.clear()
        i += 1
    return sorted(spans), class_spans


class Scopes:
    """Answers which function, else which class body, holds an offset of one file's code."""

    def __init__(self, code):
        self.spans, self.classes = function_spans(code)
        self.starts = [span[0] for span in self.spans]

    def at(self, offset):
        # A constructor's span holds the brace initializers of its member initializer list, so
        # the span that holds `offset` may start before the last one that starts before it.
        k = bisect.bisect_right(self.starts, offset) - 1
        for j in range(k, max(-1, k - 64), -1):
            if self.spans[j][0] <= offset < self.spans[j][1]:
                return self.spans[j][2]
        inside = [span for span in self.classes if span[0] <= offset < span[1] and span[2]]
        return max(inside)[2] if inside else FILE_SCOPE


# ---------------------------------------------------------------------------------------------
# The call kinds, matched on code without comments and strings.

# Receivers whose member calls touch the file system, and the ones that only look like it.
FILE_TYPES = r"(?:QDir|QFile|QSaveFile|QTemporaryFile|QLockFile)"
STREAM_TYPES = r"(?:std::)?(?:basic_|w)?(?:o|i)?fstream(?:<[^<>;]*>)?"
DECLARED_FILE = re.compile(r"\b" + FILE_TYPES + r"\b\s*(?:>\s*)?[&*]?\s*(\w+)\s*[({;=]")
DECLARED_STREAM = re.compile(r"\b(" + STREAM_TYPES + r")\s*[&*]?\s*(\w+)\s*[({;=]")
DECLARED_DEVICE = re.compile(r"\b(?:QBuffer|QProcess|QLocalSocket|QTcpSocket|QSslSocket"
                             r"|QUdpSocket|QNetworkReply|QSerialPort)\b\s*(?:>\s*)?[&*]?\s*(\w+)"
                             r"\s*[({;=]")
STREAM_MADE = re.compile(r"\b(" + STREAM_TYPES + r")\s*[&*]?\s*(\w+\s*)?([({])")
TEMPORARY_FILE = re.compile(r"\b" + FILE_TYPES + r"\s*\([^;()]*\)\s*$")
QT_WRITE_FLAGS = re.compile(r"\b(?:WriteOnly|ReadWrite|Append|NewOnly|Truncate)\b")
QT_OPEN_FLAGS = re.compile(r"\b(?:QIODevice(?:Base)?|QFile|QFileDevice|QSaveFile|QTemporaryFile)"
                           r"::\w+\b|\b(?:ReadOnly|WriteOnly|ReadWrite|Append|Truncate|Text"
                           r"|Unbuffered|NewOnly|ExistingOnly|NotOpen)\b")
LIBC_WRITE_FLAGS = {"O_CREAT", "O_WRONLY", "O_RDWR", "O_TRUNC", "O_APPEND", "O_TMPFILE"}
STREAM_WRITE_MODES = re.compile(r"\b(?:out|app|trunc)\b")
STREAM_MODE_WORDS = {"std", "ios", "ios_base", "in", "out", "app", "trunc", "binary", "ate",
                     "noreplace", "openmode", "fstream", "ifstream", "ofstream"}
NOT_A_TYPE = {"return", "else", "case", "do", "co_return", "throw", "co_yield"}

# libc (and <cstdio>) calls by path: name -> (kind, fewest arguments, most arguments). The
# count keeps std::remove(first, last, value), the algorithm, out.
LIBC_BY_PATH = {
    "mkdir": ("libc mkdir", 1, 2), "rename": ("libc rename", 2, 2),
    "unlink": ("libc unlink", 1, 1), "rmdir": ("libc rmdir", 1, 1),
    "remove": ("libc remove", 1, 1), "link": ("libc link", 2, 2),
    "symlink": ("libc link", 2, 2), "creat": ("libc creat", 2, 2),
    "chown": ("libc chown", 3, 3), "lchown": ("libc chown", 3, 3),
    "chmod": ("libc chmod", 2, 2), "truncate": ("libc truncate", 2, 2),
    "mkfifo": ("libc mkfifo", 2, 2), "mknod": ("libc mknod", 3, 3),
    "mkstemp": ("libc mkstemp/mkdtemp", 1, 1), "mkostemp": ("libc mkstemp/mkdtemp", 2, 2),
    "mkstemps": ("libc mkstemp/mkdtemp", 2, 2), "mkostemps": ("libc mkstemp/mkdtemp", 3, 3),
    "mkdtemp": ("libc mkstemp/mkdtemp", 1, 1),
    "utime": ("libc utimes", 2, 2), "utimes": ("libc utimes", 2, 2),
    "lutimes": ("libc utimes", 2, 2),
    "setxattr": ("libc setxattr", 5, 5), "lsetxattr": ("libc setxattr", 5, 5),
    "removexattr": ("libc removexattr", 2, 2), "lremovexattr": ("libc removexattr", 2, 2),
    # A shell command can do any of the above, by any path.
    "system": ("libc system", 1, 1),
}
# Starting a process: name -> kind. The one function that starts children lives in
# PROCESS_HOME; anywhere else each start is a site.
PROCESS_CALLS = {
    "fork": "libc fork", "vfork": "libc vfork", "clone": "libc clone", "clone3": "libc clone",
    "posix_spawn": "libc posix_spawn", "posix_spawnp": "libc posix_spawn",
    "execl": "libc exec", "execlp": "libc exec", "execle": "libc exec", "execv": "libc exec",
    "execvp": "libc exec", "execvpe": "libc exec", "execve": "libc exec", "fexecve": "libc exec",
    "execveat": "libc exec", "popen": "libc popen",
}
# The same through syscall(): its number -> kind.
PROCESS_SYSCALLS = {
    "SYS_fork": "libc fork", "SYS_vfork": "libc vfork", "SYS_clone": "libc clone",
    "SYS_clone3": "libc clone", "SYS_execve": "libc exec", "SYS_execveat": "libc exec",
    "__NR_fork": "libc fork", "__NR_vfork": "libc vfork", "__NR_clone": "libc clone",
    "__NR_clone3": "libc clone", "__NR_execve": "libc exec", "__NR_execveat": "libc exec",
}
PROCESS_HOME = "providers/process/child_process"
QPROCESS_START_KIND = "QProcess start"
# A QProcess's member calls that start its program; the static ones.
QPROCESS_MEMBER_STARTS = {"start", "startDetached", "startCommand", "open"}
QPROCESS_STATIC_STARTS = {"startDetached", "execute"}
# Loading code: name -> index of the file argument.
LOADER_CALLS = {"dlopen": 0, "dlmopen": 1}
# Member calls of a QLibrary that name the file to load.
QLIBRARY_FILE_CALLS = {"setFileName", "setFileNameAndVersion"}
# An open by path of a folder (read-only, or a path descriptor): what is made in it is then
# named relative to it, out of this check's sight.
FOLDER_OPEN_FLAGS = {"O_DIRECTORY", "O_PATH"}

# The descriptor-relative calls, by path when a folder argument is AT_FDCWD: name -> the
# indexes of their folder arguments.
AT_CALLS = {"renameat": (0, 2), "renameat2": (0, 2), "unlinkat": (0,), "mkdirat": (0,),
            "linkat": (0, 2), "symlinkat": (1,), "fchmodat": (0,), "fchownat": (0,),
            "mknodat": (0,), "mkfifoat": (0,), "utimensat": (0,)}
# openat2 through syscall(), by path when its folder argument is AT_FDCWD; its flags sit in the
# open_how it is handed, out of sight here.
OPENAT2_SYSCALLS = {"SYS_openat2", "__NR_openat2"}
# The program's own descriptor-relative openers (the scan root's), by path when their folder
# argument is AT_FDCWD: name -> index of the folder argument.
AT_WRAPPERS = {"OpenAt2": 0, "WalkWithoutLinks": 0}
# open and its kin: name -> index of the flags argument, whether a folder argument comes first.
OPEN_CALLS = {"open": (1, False), "open64": (1, False), "openat": (2, True),
              "openat64": (2, True)}
FOPEN_CALLS = {"fopen", "fopen64", "freopen"}
# Opens in a spawned child by path, as whoever the child runs as: name -> index of the flags.
SPAWN_OPEN_CALLS = {"posix_spawn_file_actions_addopen": 3}
# Binding a socket to an AF_UNIX address makes the socket file by path; other address families
# make no file. A variable of one of these types is not such an address.
OTHER_SOCKET_ADDRESS = re.compile(r"\bsockaddr_(?:in6?|nl|ll|can|vm|alg|x25|ax25|rc|l2)\b"
                                  r"\s*[&*]?\s*(\w+)")

FILESYSTEM_CALLS = {
    "create_directories": "std::filesystem::create_directories",
    "create_directory": "std::filesystem::create_directory",
    "rename": "std::filesystem::rename", "remove": "std::filesystem::remove",
    "remove_all": "std::filesystem::remove_all", "copy": "std::filesystem::copy",
    "copy_file": "std::filesystem::copy", "copy_symlink": "std::filesystem::copy",
    "create_symlink": "std::filesystem::create_symlink",
    "create_directory_symlink": "std::filesystem::create_symlink",
    "create_hard_link": "std::filesystem::create_hard_link",
    "permissions": "std::filesystem::permissions", "resize_file": "std::filesystem::resize_file",
    "last_write_time": "std::filesystem::last_write_time",
}
# Calls that only read with fewer arguments than these.
FILESYSTEM_SETTER_ARGUMENTS = {"permissions": 2, "last_write_time": 2}
FILESYSTEM_ALIAS = re.compile(r"\bnamespace\s+(\w+)\s*=\s*(?:::)?std\s*::\s*"
                              r"(?:experimental\s*::\s*)?filesystem\s*;")
USING_FILESYSTEM = re.compile(r"\busing\s+namespace\s+(?:::)?(?:std\s*::\s*)?filesystem\s*;")
# "using std::filesystem::create_directories;" (or through an alias): that name alone.
USING_FILESYSTEM_NAME = re.compile(r"\busing\s+(?:::)?(?:std\s*::\s*)?(?:experimental\s*::\s*)?"
                                   r"(\w+)\s*::\s*(\w+)\s*;")

# Qt's static calls by path: (receiver type, name) -> kind.
QT_STATIC_CALLS = {
    ("QFile", "remove"): "QFile::remove", ("QFile", "copy"): "QFile::copy",
    ("QFile", "link"): "QFile::link", ("QFile", "rename"): "QFile/QDir::rename",
    ("QDir", "rename"): "QFile/QDir::rename", ("QDir", "mkdir"): "QDir::mkdir",
    ("QDir", "rmdir"): "QDir::rmdir", ("QDir", "remove"): "QFile/QDir::remove",
    ("QFile", "resize"): "QFile::resize",
}
# Member calls that change the file system whatever they are made on.
MEMBER_CALLS = {"mkdir": "QDir::mkdir", "rmdir": "QDir::rmdir", "rename": "QFile/QDir::rename"}
# QProcess opens these by path for writing when it starts the program; the null device is no
# file of anyone's.
PROCESS_FILE_CALLS = {"setStandardOutputFile", "setStandardErrorFile"}
PROCESS_FILE_KIND = "QProcess::setStandardOutputFile/ErrorFile"
IMAGE_WRITER_KIND = "QImageWriter with a file name"
DECLARED_PROCESS = re.compile(r"\bQProcess\b\s*(?:>\s*)?[&*]?\s*(\w+)\s*[({;=]"
                              r"|\b(\w+)\s*=\s*(?:new\s+|std::make_(?:unique|shared)\s*<\s*)"
                              r"QProcess\b")
DECLARED_LIBRARY = re.compile(r"\bQLibrary\b\s*(?:>\s*)?[&*]?\s*(\w+)\s*[({;=]"
                              r"|\b(\w+)\s*=\s*(?:new\s+|std::make_(?:unique|shared)\s*<\s*)"
                              r"QLibrary\b")
DECLARED_IMAGE_WRITER = re.compile(r"\bQImageWriter\b\s*(?:>\s*)?[&*]?\s*(\w+)\s*[({;=]"
                                   r"|\b(\w+)\s*=\s*(?:new\s+|std::make_(?:unique|shared)\s*<\s*)"
                                   r"QImageWriter\b")

# (kind, a word it needs, pattern): each match is a call site.
SIMPLE_CALLS = [
    ("QDir::mkpath", "mkpath", re.compile(r"\bmkpath\s*\(")),
    ("QDir::removeRecursively", "removeRecursively", re.compile(r"\bremoveRecursively\s*\(")),
    ("QFile::moveToTrash", "moveToTrash", re.compile(r"\bmoveToTrash\s*\(")),
    ("QFile::setPermissions", "setPermissions", re.compile(r"\bsetPermissions\s*\(")),
    ("QSaveFile", "QSaveFile", re.compile(r"\bQSaveFile\b(?!\s*;)(?!::)")),
    ("QLockFile", "QLockFile", re.compile(r"\bQLockFile\b(?!\s*;)(?!::)")),
    ("QLocalServer::removeServer", "removeServer", re.compile(r"\bremoveServer\s*\(")),
    ("QTemporaryFile/QTemporaryDir with a template", "setFileTemplate",
     re.compile(r"\bsetFileTemplate\s*\(")),
    ("std::ofstream", "ofstream", re.compile(r"\b(?:std::)?(?:basic_|w)?ofstream\b(?!\s*;)")),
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
# one another are not uses. The process starts are at home in the one function that starts
# children.
HELPER_HOMES = {
    **{kind: PROCESS_HOME for kind in set(PROCESS_CALLS.values())},
    "core::WriteFileAtomically": "core/io/durable_files",
    "core::RemoveFileIfPresent": "core/io/durable_files",
    "core::CreateParentFolders": "core/io/durable_files",
    "core::SaveSettingsFile": "core/settings/settings_file",
    "core::LoadSettingsFile": "core/settings/settings_file",
    "core::MoveSettingsFileAside": "core/settings/settings_file",
    "core::SaveFlightTrace": "core/flight/flight_trace_files",
    "WebmWriter::Open": "host/linux_client/recording/webm_writer",
}
# Made with arguments: a QSettings (by path or in the user scope), a temporary file or folder
# from a template, an image writer given a file name.
CONSTRUCTED = re.compile(
    r"\b(QSettings|QTemporaryFile|QTemporaryDir|QImageWriter|QLibrary)\b\s*(?:>\s*)?(?:[&*]\s*)?"
    r"(\w+\s*)?([({;])")
DEFAULT_SETTINGS = re.compile(r"\bQSettings\s*\(\s*\)|\bnew\s+QSettings\b(?!\s*\()"
                              r"|\bQSettings\s+\w+\s*;")
CALL_NAME = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
QUALIFIER_BEFORE = re.compile(r"(?:(\w+)::\s*|(::)\s*|(\.|->)\s*)$")
# Functions by path that are also named without being called: their address taken, held in a
# pointer, handed to std::invoke.
NAMES_REFERRED = (set(LIBC_BY_PATH) | set(AT_CALLS) | set(OPEN_CALLS) | FOPEN_CALLS |
                  set(SPAWN_OPEN_CALLS) | set(FILESYSTEM_CALLS) | set(PROCESS_CALLS) |
                  set(LOADER_CALLS) | {name for _, name in QT_STATIC_CALLS})
NAMES_CALLED = (NAMES_REFERRED | set(MEMBER_CALLS) | PROCESS_FILE_CALLS | QPROCESS_MEMBER_STARTS |
                QPROCESS_STATIC_STARTS | QLIBRARY_FILE_CALLS | set(AT_WRAPPERS) |
                {"open", "listen", "save", "bind", "setFileName", "syscall", "resolve"})
REFERENCE = re.compile(r"\b(" + "|".join(sorted(NAMES_REFERRED, key=len, reverse=True)) +
                       r")\b(?!\s*(?:[(\w<]|::))")
# Ordinary words too, so one of them bare is taken for a variable unless it is called.
COMMON_WORDS = {"remove", "rename", "link", "open", "copy", "truncate", "permissions", "system",
                "resize", "symlink", "last_write_time"}
QUALIFIED_NAME_BEFORE = re.compile(r"(?:::\s*)?(?:\w+::\s*)*$")
INVOKED_FIRST = re.compile(r"\b(?:std\s*::\s*)?invoke(?:_r\s*<[^<>()]*>)?\s*(\()\s*&?\s*$")


def arguments_at(code, open_paren):
    """The top-level arguments of the call whose "(" is at `open_paren`."""
    depth, start, found = 0, open_paren + 1, []
    for j in range(open_paren, min(len(code), open_paren + 4000)):
        ch = code[j]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                last = code[start:j].strip()
                if last or found:
                    found.append(last)
                return found
        elif ch == "," and depth == 1:
            found.append(code[start:j].strip())
            start = j + 1
    return found


def receiver_before(code, position):
    """The name a member call at `position` (its "." or "->") is made on."""
    match = re.search(r"(\w+)\s*(?:\(\s*\)\s*)?$", code[max(0, position - 200):position])
    return match.group(1) if match else None


def is_declaration_or_local(code, start, name):
    """True for "Type link(...)" (a variable) or a call of a local callable of that name."""
    before = code[max(0, start - 80):start]
    word = re.search(r"(\w+)\s*$", before)
    if word and word.group(1) not in NOT_A_TYPE:
        return True
    if re.search(r"[>&*]\s*$", before) and not re.search(r"(?:&&|\|\||->)\s*$", before):
        return True
    return re.search(r"\b\w[\w:<>]*\s+" + name + r"\s*=", code) is not None


def identifiers(text):
    return re.findall(r"\b[A-Za-z_]\w*\b", text)


def judge_libc_flags(flags, folders=False):
    """None when an open only reads, else how it may write; with `folders`, an open of a folder
    counts too."""
    words = [word for word in identifiers(flags) if word not in ("static_cast", "int")]
    if not words or any(not word.startswith("O_") for word in words):
        return "flags in a variable"
    if set(words) & LIBC_WRITE_FLAGS:
        return "for writing"
    return "of a folder" if folders and set(words) & FOLDER_OPEN_FLAGS else None


def judge_loaded_name(arguments, index, what):
    """The kind of loading the file named by `arguments[index]` (with their strings): a plain
    library name is found by the loader in the system's folders and is none."""
    if len(arguments) <= index:
        return None
    name = arguments[index].strip()
    if name in ("nullptr", "NULL", "0"):
        return None
    literal = re.fullmatch(r'(?:(?:QStringLiteral|QLatin1String(?:View)?|QString::fromLatin1'
                           r'|QString::fromUtf8)\s*\(\s*)?(?:u8|u|L)?"([^"]*)"\s*\)?', name)
    if literal:
        return f"{what} by path" if "/" in literal.group(1) else None
    return f"{what} name in a variable"


def stream_kind(type_name):
    """"o", "i" or "" (both ways) for a file stream type's spelling."""
    base = re.sub(r"<.*", "", type_name).split("::")[-1].replace("basic_", "").lstrip("w")
    return base[0] if base[0] in "oi" else ""


def judge_stream_mode(kind, arguments):
    """None when a file stream made or opened with `arguments` only reads, else how it writes."""
    if kind == "o":
        return "for output"
    if len(arguments) < 2:
        return "for output" if kind == "" else None
    mode = arguments[1]
    if STREAM_WRITE_MODES.search(mode):
        return "for output"
    if any(word not in STREAM_MODE_WORDS for word in identifiers(mode)):
        return "mode in a variable"
    return None


class FileFacts:
    """What one file (with its header, or a macro body with its file) declares: file, stream and
    image-writer variables, devices, socket addresses, filesystem aliases and using
    declarations. The variables are looked up only for a file with a call that needs them."""

    def __init__(self, code, extra_declarations):
        self.declarations = code + "\n" + extra_declarations
        if "filesystem" in self.declarations:
            self.filesystem = {"filesystem"} | set(FILESYSTEM_ALIAS.findall(self.declarations))
            self.using_filesystem = USING_FILESYSTEM.search(self.declarations) is not None
            self.using_names = {name for owner, name in
                                USING_FILESYSTEM_NAME.findall(self.declarations)
                                if owner in self.filesystem}
        else:
            self.filesystem, self.using_filesystem, self.using_names = {"filesystem"}, False, set()
        self.variables = None
        self.processes = None
        self.other_addresses = None

    def process_types(self):
        """(QProcess variables, QLibrary variables)."""
        if self.processes is None:
            self.processes = tuple(
                {declared or assigned for declared, assigned in pattern.findall(self.declarations)}
                if word in self.declarations else set()
                for word, pattern in (("QProcess", DECLARED_PROCESS),
                                      ("QLibrary", DECLARED_LIBRARY)))
        return self.processes

    def variable_types(self):
        """(file variables, device variables, {stream variable: kind}, image writers)."""
        if self.variables is None:
            files = set(DECLARED_FILE.findall(self.declarations))
            devices = set(DECLARED_DEVICE.findall(self.declarations)) - files
            streams = ({name: stream_kind(type_name)
                        for type_name, name in DECLARED_STREAM.findall(self.declarations)}
                       if "fstream" in self.declarations else {})
            writers = ({declared or assigned for declared, assigned in
                        DECLARED_IMAGE_WRITER.findall(self.declarations)}
                       if "QImageWriter" in self.declarations else set())
            self.variables = (files, devices, streams, writers)
        return self.variables

    def names_a_device(self, argument):
        """True when `argument` is a device's address or a variable holding a device or file."""
        if argument.startswith("&"):
            return True
        files, devices = self.variable_types()[:2]
        return argument in files or argument in devices or re.search(
            r"\bQIODevice\s*\*\s*" + re.escape(argument) + r"\b", self.declarations) is not None

    def filesystem_name(self, name, scope, rooted):
        """True when `name`, so qualified, is the std::filesystem function."""
        if name not in FILESYSTEM_CALLS:
            return False
        if scope is not None:
            return scope in self.filesystem
        return not rooted and (self.using_filesystem or name in self.using_names)

    def binds_a_unix_address(self, address):
        """False for a bind whose address argument names a socket address of another family, or
        in a file that names no AF_UNIX address at all."""
        if "sockaddr_un" not in self.declarations:
            return False
        if self.other_addresses is None:
            self.other_addresses = set(OTHER_SOCKET_ADDRESS.findall(self.declarations))
        return not set(identifiers(address)) & self.other_addresses


def judge_member_call(code, name, qualifier, arguments, facts, raw_arguments):
    """The kind of a call of `name` made on an object (after its "." or "->"), else None."""
    if name in QPROCESS_MEMBER_STARTS | QLIBRARY_FILE_CALLS:
        processes, libraries = facts.process_types()
        receiver = receiver_before(code, qualifier.start())
        if name in QPROCESS_MEMBER_STARTS and receiver in processes:
            return QPROCESS_START_KIND
        if name in QLIBRARY_FILE_CALLS and receiver in libraries:
            return judge_loaded_name(raw_arguments(), 0, "QLibrary")
    if name in MEMBER_CALLS:
        return MEMBER_CALLS[name]
    if name == "listen":
        return "QLocalServer::listen" if len(arguments) == 1 else None
    if name == "save":
        return "QImage/QPixmap::save" if arguments and arguments[0][0] != "&" else None
    if name not in ("remove", "copy", "link", "open", "setFileName"):
        return None
    receiver = receiver_before(code, qualifier.start())
    files, devices, streams, writers = facts.variable_types()
    if name == "setFileName":
        return IMAGE_WRITER_KIND if receiver in writers else None
    if name in ("remove", "copy", "link"):
        if receiver in files or \
                TEMPORARY_FILE.search(code[max(0, qualifier.start() - 200):qualifier.start()]):
            return "QFile/QDir::remove" if name == "remove" else f"QFile::{name}"
        return None
    if receiver in streams:
        verdict = judge_stream_mode(streams[receiver], arguments)
        return f"std::fstream {verdict}" if verdict else None
    if receiver in devices or not arguments:
        return None
    if QT_WRITE_FLAGS.search(arguments[0]):
        return "QFile::open for writing"
    if receiver in files and not QT_OPEN_FLAGS.search(arguments[0]):
        return "QFile::open mode in a variable"
    return None


def judge_free_call(code, start, name, scope, rooted, arguments, raw_arguments, facts):
    """The kind of a call of a free or static function `name`, qualified by `scope` (its last
    "X::") or `rooted` ("::name"), whose text starts at `start`; `raw_arguments()` gives the
    arguments with their strings. None when it is not a call by path."""
    if scope in ("QFile", "QDir"):
        return QT_STATIC_CALLS.get((scope, name))
    if scope == "QProcess":
        return QPROCESS_START_KIND if name in QPROCESS_STATIC_STARTS else None
    if scope == "QLibrary":
        return judge_loaded_name(raw_arguments(), 0, "QLibrary") if name == "resolve" else None
    if facts.filesystem_name(name, scope, rooted):
        if len(arguments) >= FILESYSTEM_SETTER_ARGUMENTS.get(name, 1):
            return FILESYSTEM_CALLS[name]
        return None
    if scope not in (None, "std"):
        return None
    if not scope and not rooted and is_declaration_or_local(code, start, name):
        return None
    if name in PROCESS_CALLS:
        return PROCESS_CALLS[name]
    if name == "syscall":
        if arguments and arguments[0] in OPENAT2_SYSCALLS:
            return "libc openat2 with AT_FDCWD" if arguments[1:2] == ["AT_FDCWD"] else None
        return PROCESS_SYSCALLS.get(arguments[0]) if arguments else None
    if name in AT_WRAPPERS:
        folder = AT_WRAPPERS[name]
        return f"{name} with AT_FDCWD" if arguments[folder:folder + 1] == ["AT_FDCWD"] else None
    if name in LOADER_CALLS:
        return judge_loaded_name(raw_arguments(), LOADER_CALLS[name], "dlopen")
    if name in LIBC_BY_PATH:
        kind, fewest, most = LIBC_BY_PATH[name]
        return kind if fewest <= len(arguments) <= most else None
    if name in AT_CALLS:
        if any(index < len(arguments) and arguments[index] == "AT_FDCWD"
               for index in AT_CALLS[name]):
            return f"libc {name} with AT_FDCWD"
        return None
    if name in OPEN_CALLS:
        flags_index, at_form = OPEN_CALLS[name]
        if len(arguments) <= flags_index or (at_form and arguments[0] != "AT_FDCWD"):
            return None
        verdict = judge_libc_flags(arguments[flags_index], folders=True)
        return f"libc {'openat AT_FDCWD' if at_form else 'open'} {verdict}" if verdict else None
    if name in FOPEN_CALLS:
        modes = raw_arguments()
        if len(modes) < 2:
            return None
        mode = re.fullmatch(r'"([^"]*)"', modes[1])
        if mode is None:
            return "libc fopen mode in a variable"
        return "libc fopen for writing" if re.search(r"[wa+]", mode.group(1)) else None
    if name in SPAWN_OPEN_CALLS:
        flags_index = SPAWN_OPEN_CALLS[name]
        verdict = judge_libc_flags(arguments[flags_index]) if len(arguments) > flags_index else None
        return f"{name} {verdict}" if verdict else None
    if name == "bind" and scope is None and len(arguments) == 3 and \
            facts.binds_a_unix_address(arguments[1]):
        return "libc bind AF_UNIX"
    return None


def judge_call(code, with_strings, m, facts):
    """The kind of the call `m` (a CALL_NAME match) when it is one by path, else None."""
    name = m.group(1)
    start = m.start(1)
    qualifier = QUALIFIER_BEFORE.search(code, max(0, start - 60), start)
    arguments = arguments_at(code, m.end() - 1)
    if name in PROCESS_FILE_CALLS:
        spelled = re.sub(r"\s+", "", arguments[0]) if arguments else ""
        return None if spelled in ("", "QProcess::nullDevice()") else PROCESS_FILE_KIND
    if qualifier and qualifier.group(3):
        return judge_member_call(code, name, qualifier, arguments, facts,
                                 lambda: arguments_at(with_strings, m.end() - 1))
    return judge_free_call(code, start, name, qualifier.group(1) if qualifier else None,
                           bool(qualifier and qualifier.group(2)), arguments,
                           lambda: arguments_at(with_strings, m.end() - 1), facts)


def pointer_kind(name, scope, rooted, facts):
    """The kind of the function `name` (so qualified) when its address is taken."""
    if scope in ("QFile", "QDir"):
        kind = QT_STATIC_CALLS.get((scope, name))
    elif facts.filesystem_name(name, scope, rooted):
        kind = FILESYSTEM_CALLS[name]
    elif scope not in (None, "std"):
        kind = None
    elif name in LIBC_BY_PATH:
        kind = LIBC_BY_PATH[name][0]
    elif name in AT_CALLS:
        kind = f"libc {name}"
    elif name in OPEN_CALLS:
        kind = f"libc {name.replace('64', '')}"
    elif name in FOPEN_CALLS:
        kind = "libc fopen"
    elif name in PROCESS_CALLS:
        kind = PROCESS_CALLS[name]
    elif name in LOADER_CALLS:
        kind = "dlopen"
    else:
        kind = name if name in SPAWN_OPEN_CALLS else None
    return f"{kind} through a pointer" if kind else None


def judge_reference(code, with_strings, m, facts):
    """The kind for `m` (a REFERENCE match: a by-path function named but not called here): the
    call's own kind when it is std::invoke's callable, "... through a pointer" when its address
    is taken or stored, else None."""
    name = m.group(1)
    start = m.start(1)
    qualifier = QUALIFIER_BEFORE.search(code, max(0, start - 60), start)
    if qualifier and qualifier.group(3):
        return None
    scope = qualifier.group(1) if qualifier else None
    rooted = bool(qualifier and qualifier.group(2))
    spelled_from = QUALIFIED_NAME_BEFORE.search(code, max(0, start - 120), start).start()
    before = code[max(0, spelled_from - 120):spelled_from]
    if re.search(r"\b(?:using|decltype\s*\(\s*&?|sizeof\s*\(?)\s*$", before):
        return None
    invoked = INVOKED_FIRST.search(before)
    if invoked:
        paren = spelled_from - len(before) + invoked.start(1)
        arguments = arguments_at(code, paren)
        return judge_free_call(code, paren + 1, name, scope, rooted, arguments[1:],
                               lambda: arguments_at(with_strings, paren)[1:], facts)
    if scope is None and not rooted:
        # Bare, only an address taken in an expression ("= &unlink", "(&unlink"): "T& unlink"
        # declares a reference. A process or loader call's name is no ordinary word, so it is
        # its address without the "&" too ("= dlopen").
        address = (r"(?:[=(,{?:]|\breturn)\s*&?\s*$" if name in PROCESS_CALLS or name in LOADER_CALLS
                   else r"(?:[=(,{?:]|\breturn)\s*&\s*$")
        if name in COMMON_WORDS or not re.search(address, before):
            return None
    return pointer_kind(name, scope, rooted, facts)


def find_calls_in(with_strings, code, extra_declarations=""):
    """Every (kind, offset) in one file's stripped code (see strip_code)."""
    found = []
    for kind, word, pattern in SIMPLE_CALLS:
        if word in code:
            found.extend((kind, m.start()) for m in pattern.finditer(code))

    facts = FileFacts(code, extra_declarations)
    for m in CALL_NAME.finditer(code):
        if m.group(1) in NAMES_CALLED:
            kind = judge_call(code, with_strings, m, facts)
            if kind:
                found.append((kind, m.start(1)))
    for m in REFERENCE.finditer(code):
        kind = judge_reference(code, with_strings, m, facts)
        if kind:
            found.append((kind, m.start(1)))

    for word in ("QSettings", "QTemporary", "QImageWriter", "QLibrary"):
        if word in code:
            break
    else:
        word = None
    for m in CONSTRUCTED.finditer(code) if word else ():
        type_name, declared, opener = m.group(1), m.group(2), m.group(3)
        if opener == ";" or (declared and declared.strip() in NOT_A_TYPE):
            continue
        arguments = arguments_at(code, m.end() - 1)
        if type_name == "QSettings":
            raw = arguments_at(with_strings, m.end() - 1)
            by_path = arguments and not arguments[0].startswith("QSettings::") and not (
                len(arguments) >= 2 and raw[0].startswith('"') and "Format" not in arguments[1])
            found.append(("QSettings with a path" if by_path else "QSettings user scope",
                          m.start()))
        elif type_name == "QImageWriter":
            if arguments and not facts.names_a_device(arguments[0]):
                found.append((IMAGE_WRITER_KIND, m.start()))
        elif type_name == "QLibrary":
            kind = judge_loaded_name(arguments_at(with_strings, m.end() - 1), 0, "QLibrary")
            if kind and arguments[0] not in ("this", "parent"):
                found.append((kind, m.start()))
        elif arguments and not (len(arguments) == 1 and
                                arguments[0] in ("this", "nullptr", "parent")):
            found.append(("QTemporaryFile/QTemporaryDir with a template", m.start()))
    if "QSettings" in code:
        found.extend(("QSettings user scope", m.start()) for m in DEFAULT_SETTINGS.finditer(code))

    for m in STREAM_MADE.finditer(code) if "fstream" in code else ():
        kind = stream_kind(m.group(1))
        arguments = arguments_at(code, m.end() - 1)
        verdict = judge_stream_mode(kind, arguments) if kind != "o" and arguments else None
        if verdict:
            found.append((f"std::fstream {verdict}", m.start()))
    return sorted(set(found), key=lambda hit: hit[1])


def call_sites(text, extra_declarations=""):
    """[(kind, enclosing function, line)] for one file's text. A call in a #define body names
    the macro: "(macro NAME)"."""
    forms = without_comments(text)
    with_strings, code = (without_directives(form) for form in forms)
    hits = [(offset, kind, None) for kind, offset in
            find_calls_in(with_strings, code, extra_declarations)]
    if "define" in forms[1]:
        macro_with_strings, macro_code, spans = macro_bodies(*forms)
        starts = [span[0] for span in spans]
        hits.extend(
            (offset, kind, f"(macro {spans[bisect.bisect_right(starts, offset) - 1][2]})")
            for kind, offset in find_calls_in(macro_with_strings, macro_code,
                                              code + "\n" + extra_declarations))
    if not hits:
        return []
    scopes = Scopes(code)
    return [(kind, macro or scopes.at(offset), text.count("\n", 0, offset) + 1)
            for offset, kind, macro in sorted(hits, key=lambda hit: hit[0])]


def header_of(path):
    stem = os.path.splitext(path)[0]
    for suffix in (".h", ".hpp", ".hh"):
        if os.path.exists(stem + suffix) and stem + suffix != path:
            return stem + suffix
    return None


def file_call_sites(root, relative):
    """call_sites of the file at `relative` (a path under `root`, "/"-separated), the members
    its header declares known by their types; none for a file that runs only as the user."""
    if relative in USER_SIDE_FILES:
        return []
    path = os.path.join(root, *relative.split("/"))
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    header = header_of(path)
    extra = ""
    if header:
        with open(header, encoding="utf-8", errors="replace") as source:
            extra = strip_code(source.read())[1]
    return [(kind, function, line) for kind, function, line in call_sites(text, extra)
            if HELPER_HOMES.get(kind) != os.path.splitext(relative)[0]]


def scan_tree(root):
    """{(file, function, kind): [line, ...]} over the product folders under `root`."""
    hits = {}
    for folder in PRODUCT_FOLDERS:
        for directory, folders, names in os.walk(os.path.join(root, folder)):
            folders.sort()
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                relative = os.path.relpath(os.path.join(directory, name), root)
                relative = relative.replace(os.sep, "/")
                for kind, function, line in file_call_sites(root, relative):
                    hits.setdefault((relative, function, kind), []).append(line)
    return hits


ENTRY_FORM = "file | function | call | count | reason"
REASON_PLACEHOLDER = "<why an elevated run cannot reach the user's home through it>"


def read_reviewed(path):
    """{(file, function, kind): (count, reason, pending)} from the reviewed list."""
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
            parts = [part.strip() for part in line.split("|", 4)]
            if len(parts) != 5 or not all(parts) or not parts[3].isdigit() or parts[3] == "0":
                raise ValueError(f"{path}:{number}: expected '{ENTRY_FORM}'")
            key = tuple(parts[:3])
            if key in reviewed:
                raise ValueError(f"{path}:{number}: '{' | '.join(key)}' is listed twice")
            reviewed[key] = (int(parts[3]), parts[4], pending)
    return reviewed


def check(root, reviewed_path=None, out=print):
    """Runs the check over `root`; 0 when every call site is reviewed with its number of calls
    and no entry is stale."""
    reviewed_path = reviewed_path or os.path.join(root, REVIEWED_LIST)
    try:
        reviewed = read_reviewed(reviewed_path)
    except ValueError as error:
        out(str(error))
        return 1
    hits = scan_tree(root)
    failed = False

    def where(key):
        lines = ", ".join(str(line) for line in sorted(hits[key]))
        return f"{key[0]}:{min(hits[key])}: {key[2]} in {key[1]} (line {lines})"

    unreviewed = sorted(key for key in hits if key not in reviewed)
    for key in unreviewed:
        out(f"{where(key)} is not reviewed; add to {REVIEWED_LIST}:\n"
            f"    {' | '.join(key)} | {len(hits[key])} | {REASON_PLACEHOLDER}")
    if unreviewed:
        failed = True
        out(f"\n{len(unreviewed)} unreviewed call site(s). In an elevated run, create, move, "
            "delete or write under the user's home only through the user-side helper "
            "(host/linux_client/app/user_file_helper_child.cpp) or another child dropped to "
            "the user; then add the entry above with its reason.")
    for key in sorted(key for key in hits if key in reviewed):
        count, reason, pending = reviewed[key]
        if count != len(hits[key]):
            message = (f"{where(key)}: {len(hits[key])} call(s), the entry names {count}; review "
                       f"them and set the count:\n    {' | '.join(key)} | {len(hits[key])} | "
                       f"{reason}")
            out(("note: " if pending else "") + message)
            failed = failed or not pending
        if pending:
            out(f"note: {where(key)} is pending: {reason}")
    stale = sorted(key for key in reviewed if key not in hits)
    for key in stale:
        if reviewed[key][2]:
            out(f"note: pending entry '{' | '.join(key)}' matches no call; remove it")
        else:
            out(f"{REVIEWED_LIST}: '{' | '.join(key)}' matches no call; remove the entry")
            failed = True
    pending_count = sum(1 for key in hits if key in reviewed and reviewed[key][2])
    out(f"{sum(len(lines) for lines in hits.values())} path calls at {len(hits)} sites; "
        f"{len(unreviewed)} unreviewed, {pending_count} pending, {len(stale)} stale.")
    return 1 if failed else 0


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    return check(root)


if __name__ == "__main__":
    sys.exit(main())
