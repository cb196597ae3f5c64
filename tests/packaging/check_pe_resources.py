#!/usr/bin/env python3
"""Reads a Windows program file's version block and manifest from its resources, as Windows'
file properties and its loader read them, and checks what the packages promise of each file:

  check_pe_resources.py FILE MACHINE VERSION PUBLISHER

MACHINE is i386 or amd64, the processor the file is built for; VERSION the project's version,
PUBLISHER the name the file's properties give as its company. It prints what it read, then each
fault on a line of its own, and exits 1 if there was any."""

import struct
import sys
import xml.etree.ElementTree as ElementTree

MACHINES = {0x014C: "i386", 0x8664: "amd64"}
# The processor as a manifest's assemblyIdentity names it.
MANIFEST_ARCHITECTURES = {"i386": "x86", "amd64": "amd64"}
RT_VERSION = 16
RT_MANIFEST = 24
# What Explorer's properties and the list of installed programs show of the version block.
REQUIRED_STRINGS = ("CompanyName", "ProductName", "FileVersion", "ProductVersion",
                    "FileDescription", "LegalCopyright")
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"


class Fault(Exception):
    pass


class PeFile:
    """The parts of a PE file that its resources need: the machine and the sections."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise Fault("not a Windows program: no MZ header")
        (pe_offset,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe_offset:pe_offset + 4] != b"PE\0\0":
            raise Fault("not a Windows program: no PE signature")
        machine, section_count, _, _, _, optional_size, _ = struct.unpack_from(
            "<HHIIIHH", data, pe_offset + 4)
        self.machine = MACHINES.get(machine, hex(machine))
        optional = pe_offset + 24
        (magic,) = struct.unpack_from("<H", data, optional)
        # The data directories follow the optional header's fixed part, larger in PE32+.
        directories = optional + {0x10B: 96, 0x20B: 112}[magic]
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data,
                                                                   directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(section_count):
            _, virtual_size, rva, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise Fault(f"address {rva:#x} is in no section")

    def resources(self, type_id):
        """The data of every resource of the type, of any name and language."""
        if not self.resource_rva:
            return []
        base = self.offset(self.resource_rva)
        found = []

        def walk(directory, depth):
            named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                if depth == 0 and name != type_id:
                    continue
                if target & 0x80000000:
                    walk(target & 0x7FFFFFFF, depth + 1)
                else:
                    rva, size = struct.unpack_from("<II", self.data, base + target)
                    start = self.offset(rva)
                    found.append(self.data[start:start + size])

        walk(0, 0)
        return found


def version_block(data):
    """VS_VERSIONINFO: the fixed part's file and product versions, the translations the block
    declares, and its string tables by their key."""

    def node(at):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end_of_key = at + 6
        while data[end_of_key:end_of_key + 2] != b"\0\0":
            end_of_key += 2
        key = data[at + 6:end_of_key].decode("utf-16-le")
        value = (end_of_key + 2 + 3) & ~3
        return key, length, value_length, kind, value

    def children(start, end):
        at = (start + 3) & ~3
        while at < end:
            key, length, value_length, kind, value = node(at)
            if length == 0:
                break
            yield at, key, length, value_length, kind, value
            at = (at + length + 3) & ~3

    key, length, value_length, _, value = node(0)
    if key != "VS_VERSION_INFO":
        raise Fault(f"the version block's key is '{key}'")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", data,
                                                                                value)
    if signature != 0xFEEF04BD:
        raise Fault("the version block has no fixed file information")

    def quad(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    block = {"file": quad(file_ms, file_ls), "product": quad(product_ms, product_ls),
             "translations": [], "tables": {}}
    for at, key, length, _, _, value in children(value + value_length, length):
        if key == "StringFileInfo":
            for table_at, table_key, table_length, _, _, table_value in children(value, at + length):
                strings = {}
                for text_at, name, text_length, _, _, text in children(table_value,
                                                                      table_at + table_length):
                    # Up to its closing zero: tools differ in how they count the value's length.
                    strings[name] = data[text:text_at + text_length].decode(
                        "utf-16-le", "replace").split("\0")[0]
                block["tables"][table_key.upper()] = strings
        elif key == "VarFileInfo":
            for _, var_key, _, var_length, _, var_value in children(value, at + length):
                if var_key == "Translation":
                    for i in range(0, var_length, 4):
                        language, codepage = struct.unpack_from("<HH", data, var_value + i)
                        block["translations"].append(f"{language:04X}{codepage:04X}")
    return block


def check(path, machine, version, publisher):
    with open(path, "rb") as file:
        pe = PeFile(file.read())
    faults = []
    print(f"{path}: {pe.machine}")
    if pe.machine != machine:
        faults.append(f"built for {pe.machine}, not {machine}")

    versions = pe.resources(RT_VERSION)
    if len(versions) != 1:
        faults.append(f"{len(versions)} version blocks, not one")
    else:
        block = version_block(versions[0])
        print(f"  fixed file version {block['file']}, product version {block['product']}")
        for name in ("file", "product"):
            if block[name] != f"{version}.0":
                faults.append(f"the fixed {name} version is {block[name]}, not {version}.0")
        # Windows looks up the strings under the translation the block declares.
        if not block["translations"]:
            faults.append("the version block declares no translation")
        for translation in block["translations"]:
            strings = block["tables"].get(translation)
            if strings is None:
                faults.append(f"no string table for the declared translation {translation}")
                continue
            for name, text in strings.items():
                print(f"  {translation} {name}: {text}")
            expected = {"CompanyName": publisher, "ProductName": "ikt-kviz",
                        "FileVersion": version, "ProductVersion": version}
            for name in REQUIRED_STRINGS:
                if not strings.get(name):
                    faults.append(f"{translation} has no {name}")
                elif name in expected and strings[name] != expected[name]:
                    faults.append(f"{translation} {name} is '{strings[name]}', "
                                  f"not '{expected[name]}'")

    manifests = pe.resources(RT_MANIFEST)
    if len(manifests) != 1:
        faults.append(f"{len(manifests)} manifests, not one")
    else:
        try:
            root = ElementTree.fromstring(manifests[0])
        except ElementTree.ParseError as error:
            faults.append(f"the manifest is not XML: {error}")
            root = ElementTree.Element("none")
        identity = root.find(f"{ASM_V1}assemblyIdentity")
        architecture = identity.get("processorArchitecture") if identity is not None else None
        print(f"  manifest: processorArchitecture {architecture}")
        # The loader refuses a program whose own manifest names another processor ("*" is any).
        if architecture not in (None, "*", MANIFEST_ARCHITECTURES.get(machine)):
            faults.append(f"the manifest names the processor {architecture}")
        # Without an execution level Windows takes the file for an older program: one named like
        # an installer is then run with an administrator's rights, after asking for them.
        levels = [element for element in root.iter()
                  if element.tag in (f"{ASM_V3}requestedExecutionLevel",
                                     f"{ASM_V1}requestedExecutionLevel")]
        if len(levels) != 1:
            faults.append(f"{len(levels)} requested execution levels in the manifest, not one")
        else:
            level, ui_access = levels[0].get("level"), levels[0].get("uiAccess", "false")
            print(f"  manifest: requestedExecutionLevel {level}, uiAccess {ui_access}")
            if level != "asInvoker" or ui_access != "false":
                faults.append(f"the manifest asks for level '{level}', uiAccess '{ui_access}'; "
                              "it must run with the rights of whoever starts it")

    for fault in faults:
        print(f"FAULT: {fault}")
    return not faults


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    try:
        ok = check(*sys.argv[1:])
    except (Fault, OSError, struct.error, KeyError) as error:
        print(f"FAULT: {sys.argv[1]}: {error}")
        ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
