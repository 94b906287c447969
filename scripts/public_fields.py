#!/usr/bin/env python3
# Count the public data members of a class: python3 public_fields.py HEADER CLASS
import re, sys
src = re.sub(r'//[^\n]*', '', open(sys.argv[1]).read())
body = re.search(r'class ' + sys.argv[2] + r'\b[^{;]*\{(.*)\n\};', src, re.S).group(1)
# Drop nested bodies (inline functions, nested structs) innermost first.
while True:
    stripped = re.sub(r'\{[^{}]*\}', ';', body)
    if stripped == body: break
    body = stripped
names = []
public = False
for part in re.split(r'(public:|private:|protected:|;)', body):
    part = part.strip()
    if part in ('public:', 'private:', 'protected:'): public = part == 'public:'; continue
    if not public or not part or part == ';': continue
    decl = part.split('=')[0]
    while re.search(r'<[^<>]*>', decl): decl = re.sub(r'<[^<>]*>', '', decl)
    if '(' in decl or decl.startswith(('using', 'friend', 'enum', 'struct', 'class', 'template')): continue
    # a, b, c of one type: the names after the last '>' or the type
    names.extend(n.strip() for n in decl.split(',') if n.strip())
print(len(names), ' '.join(n.split()[-1].strip('{}*&') for n in names))
