#!/usr/bin/env python3
"""Lists what the installed headers promise that does not link, and what hosts need that they
do not declare.

    undefined_declarations.py CLANG PREFIX LIBRARY... [--needed MANGLED...]

CLANG parses one file that includes every header under PREFIX/include and dumps its declarations.
A function or method that is declared there, has no body in any installed header, is neither pure,
deleted nor defaulted, and is not among the LIBRARY's dynamic symbols, is a link error waiting
for the host that calls it: each is printed with its header and line. Each name after --needed is
a symbol that hosts call; it is printed if no installed header declares it. Exits 1 if anything
was printed.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

FUNCTIONS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
             "CXXConversionDecl"}
# Whatever the installed headers put into scope lies in these namespaces or has these names.
FILTERS = ["qel", "tamrel", "get_widget_set"]


def exported_symbols(libraries):
    symbols = set()
    for library in libraries:
        listing = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                                 capture_output=True, text=True).stdout
        symbols.update(line.split()[-1] for line in listing.splitlines() if len(line.split()) == 3)
    return symbols


def variants(mangled):
    """The names under which a compiler may emit `mangled`: every constructor and destructor
    variant, since a host's call may bind to any of them."""
    names = {mangled}
    for kind in ("C", "D"):
        for number in "0124":
            names.add(re.sub(r"(?<=[0-9A-Za-z_])%s[0-9](?=E|I|v|[A-Z]|R|P|K|S|[a-z])" % kind,
                             kind + number, mangled, count=1))
    return names


def dump(clang, prefix):
    include = os.path.join(prefix, "include")
    headers = sorted(os.path.relpath(os.path.join(folder, name), include)
                     for folder, _, names in os.walk(include) for name in names)
    platform = "qelvesklumo/platform/"
    text = "".join('#include <%s>\n' % (h[len(platform):] if h.startswith(platform) else h)
                   for h in headers)
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as source:
        source.write(text)
    try:
        for name in FILTERS:
            run = subprocess.run(
                [clang, "-std=c++20", "-fsyntax-only", "-w", "-I" + include,
                 "-I" + os.path.join(include, "qelvesklumo/platform"), "-Xclang", "-ast-dump=json",
                 "-Xclang", "-ast-dump-filter=" + name, source.name],
                capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit("The installed headers do not parse:\n" + run.stderr)
            decoder, position, output = json.JSONDecoder(), 0, run.stdout
            while True:
                position = output.find("{", position)
                if position < 0:
                    break
                node, position = decoder.raw_decode(output, position)
                yield node
    finally:
        os.unlink(source.name)


def follow(location, state):
    """Takes in the file of each location in the order that the dump writes them, since it names a
    file only where that changes, and answers the file of the location as written."""
    if "spellingLoc" in location:
        follow(location["spellingLoc"], state)
        return follow(location["expansionLoc"], state)
    state["file"] = location.get("file", state["file"])
    return state["file"]


def walk(node, state, templated, found):
    """Collects (mangled name, has body, skip, file, line, name) for each function under `node`."""
    loc = node.get("loc", {})
    file = follow(loc, state)
    line = loc.get("expansionLoc", loc).get("line")
    for end in ("begin", "end"):
        follow(node.get("range", {}).get(end, {}), state)
    kind = node.get("kind")
    templated = templated or kind in ("ClassTemplateDecl", "FunctionTemplateDecl",
                                      "ClassTemplatePartialSpecializationDecl",
                                      "TypeAliasTemplateDecl", "VarTemplateDecl")
    if kind in FUNCTIONS and "mangledName" in node and not node.get("isImplicit"):
        body = any(child.get("kind") in ("CompoundStmt", "CXXTryStmt")
                   for child in node.get("inner", []))
        skip = (templated or node.get("pure") or node.get("explicitlyDeleted")
                or node.get("explicitlyDefaulted") or node.get("constexpr"))
        found.append((node["mangledName"], body, bool(skip), file, line, node.get("name", "")))
    for child in node.get("inner", []):
        walk(child, state, templated, found)


def main():
    arguments = sys.argv[1:]
    needed = []
    if "--needed" in arguments:
        needed = arguments[arguments.index("--needed") + 1:]
        arguments = arguments[:arguments.index("--needed")]
    clang, prefix, libraries = arguments[0], arguments[1], arguments[2:]
    exported = exported_symbols(libraries)

    found, state = [], {"file": None}
    for node in dump(clang, prefix):
        walk(node, state, False, found)
    include = os.path.join(prefix, "include") + "/"
    found = [entry for entry in found if entry[3] and entry[3].startswith(include)]
    defined = {entry[0] for entry in found if entry[1]}
    declared = {entry[0] for entry in found}

    faults = set()
    for mangled, _, skip, where, line, name in found:
        if skip or mangled in defined or variants(mangled) & exported:
            continue
        faults.add("%s:%s: %s (%s) is declared, but neither defined in the headers nor exported"
                   % (where[len(include):], line, name, mangled))
    for symbol in needed:
        if not variants(symbol) & declared:
            faults.add("%s is exported for hosts, but no installed header declares it" % symbol)
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
