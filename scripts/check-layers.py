#!/usr/bin/env python3
"""The engine's layers, checked.

The layers are the vx_engine_layer calls of engine/CMakeLists.txt, lowest
first. A source may include the engine headers of its own layer and of the
layers below it; an include that runs upward must be one of the cycles the
design has, named in ALLOWED below with its reason. GL headers belong to the
GL layer and JNI headers to the JNI layer.

  check-layers.py                  the include rule over engine/, and that the engine logs
                                   only through BaseType/VXLog (the test command runs it)
  check-layers.py --probes FILE    compiles a one-line <GLES2/gl2.h> and <jni.h> probe
                                   with the flags each layer's sources get in the
                                   build of FILE (its compile_commands.json): only the
                                   GL and the JNI layer may compile theirs (a ctest)
  check-layers.py --cycles         the classes and folders that form include cycles
"""

import collections
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENGINE = os.path.join(ROOT, 'engine')

# The upward includes that the design's own cycles need, by including file.
# Each entry: the file, the headers it includes from a higher layer, and why.
ALLOWED = [
    # The three trees: the Java-facing slide, its drawn copy and its render node.
    ('Slide/VXProjectionSlide.cpp',
     'Render/VXRenderPatch.h Render/VXRenderer.h Render/VXSlideCapture.h Render/VXTexture.h '
     'Render/VXTextureManager.h Model/VX3DScene.h Model/VXSceneNode.h Particle/VXParticleEffect.h '
     'Particle/VXParticleEffectManager.h',
     'the render node owns its patch, textures and capture, its 3D scene and its particle effects'),
    ('Slide/VXSlideTextureContainer.cpp', 'Render/VXCaptureData.h Render/VXTexture.h Render/VXTextureManager.h',
     "the render node's textures and capture targets are the renderer's"),
    ('Slide/VXBeamedSlide.cpp', 'Render/VXTexture.h',
     "the drawn copy reads its images back from its render node's textures"),
    ('Slide/VXSlide.cpp', 'Render/VXSlideCapture.h',
     "a slide's capture flag and tree edits start, stop and retake its render node's capture"),
    ('Slide/VXSlide.cpp', 'Model/VX3DScene.h Model/VXModelManager.h Model/VXModelNode.h Particle/VXParticleEffect.h',
     "a slide loads the 3D model and takes the particle effects that its render node shows"),
    # The frame loop.
    ('Slide/VXRenderPartManager.cpp', 'Render/VXRenderer.h Render/VXDebugRenderer.h Particle/VXParticleEffectManager.h',
     'the frame manager drives the renderer, the particle clock and the frame-rate overlay'),
    ('Slide/VXMessageHandler.cpp', 'Render/VXTextureManager.h',
     'a freed image goes to the texture manager, which deletes it once no texture shows it'),
    # A transition captures its two looks through the renderer's capture.
    ('Transition/VXTransitionAnimation.cpp',
     'Render/VXRenderScene.h Render/VXRenderer.h Render/VXSlideCapture.h Render/VXTexture.h Render/VXTextureManager.h',
     'the transition captures the old and the new look of its slide into textures'),
    ('Transition/VXTransitionEffector.cpp',
     'Render/VXCaptureData.h Render/VXRenderScene.h Render/VXRenderer.h Render/VXSlideCapture.h',
     'the effectors cut their cells out of the two captured looks'),
    # The deformation meshes are meshes of the renderer.
    ('Deformation/VXKinematicPoly.h', 'Render/VXPoly.h', "the kinematic meshes derive from the renderer's mesh base"),
    ('Deformation/VXPhysPagePoly.h', 'Render/VXPoly.h', "the physical page derives from the renderer's mesh base"),
    ('Deformation/VXMathPagePoly.h', 'Render/VXPoly.h', "the analytic page derives from the renderer's mesh base"),
    ('Deformation/VXDeformationPolys.cpp', 'Render/VXPoly.h Render/VXPolyTable.h',
     "the deformation meshes are registered in the render patch's mesh table"),
    ('Deformation/VXPagePoly.cpp', 'Render/VXRenderPatch.h', 'the page curl stores its page status in its render patch'),
    ('Deformation/VXPhysPagePoly.cpp', 'Render/VXRenderPatch.h',
     'the physical page stores its page status in its render patch'),
    ('Deformation/VXMathPagePoly.cpp', 'Render/VXRenderPatch.h',
     'the analytic page stores its page status in its render patch'),
]

# System headers that only one kind of layer may include (the build's guard
# headers stop them too; this names them without a build).
GL_HEADERS = re.compile(r'^(GLES2|GLES3|EGL|KHR)/')
JNI_HEADERS = ('jni.h', 'android/bitmap.h', 'android/asset_manager_jni.h')

LAYER_CALL = re.compile(r'^\s*vx_engine_layer\(\s*(\w+)((?:\s+\w+)*)\s*\)', re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


class Layer:
    def __init__(self, rank, name, folders, gl, jni):
        self.rank, self.name, self.folders, self.gl, self.jni = rank, name, folders, gl, jni


def read_layers():
    text = open(os.path.join(ENGINE, 'CMakeLists.txt')).read()
    layers = []
    for match in LAYER_CALL.finditer(text):
        words = match.group(2).split()
        if 'FOLDERS' not in words:
            continue
        folders = words[words.index('FOLDERS') + 1:]
        layers.append(Layer(len(layers), match.group(1), folders, 'GL' in words, 'JNI' in words))
    return layers


def engine_sources():
    for directory, _, files in os.walk(ENGINE):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(directory, name)
                yield os.path.relpath(path, ENGINE).replace(os.sep, '/'), path


def includes(path):
    text = open(path, errors='replace').read()
    for match in INCLUDE.finditer(text):
        line = text.count('\n', 0, match.start()) + 1
        yield line, match.group(1) == '<', match.group(2)


def check_includes():
    layers = read_layers()
    if not layers:
        return ['engine/CMakeLists.txt declares no vx_engine_layer']
    layer_of = {}
    errors = []
    for layer in layers:
        for folder in layer.folders:
            layer_of[folder] = layer
    for folder in sorted(os.listdir(ENGINE)):
        if os.path.isdir(os.path.join(ENGINE, folder)) and folder not in layer_of:
            errors.append('engine/%s is in no layer of engine/CMakeLists.txt' % folder)
    allowed = {}
    for source, targets, reason in ALLOWED:
        for target in targets.split():
            allowed[(source, target)] = reason
    used = set()
    for rel, path in engine_sources():
        layer = layer_of.get(rel.split('/')[0])
        if layer is None:
            continue
        for line, system, header in includes(path):
            where = 'engine/%s:%d' % (rel, line)
            if system:
                if GL_HEADERS.match(header) and not layer.gl:
                    errors.append('%s: <%s> outside the GL layer (%s is %s)' % (where, header, rel, layer.name))
                if header in JNI_HEADERS and not layer.jni:
                    errors.append('%s: <%s> outside the JNI layer (%s is %s)' % (where, header, rel, layer.name))
                continue
            target = layer_of.get(header.split('/')[0])
            if target is None or target.rank <= layer.rank:
                continue
            if (rel, header) in allowed:
                used.add((rel, header))
                continue
            errors.append('%s: includes "%s" of %s from the lower layer %s' % (where, header, target.name, layer.name))
    for (source, target) in sorted(set(allowed) - used):
        errors.append('allowed include no longer made, take it off ALLOWED: %s -> %s' % (source, target))
    return errors + check_logging()


# The engine logs through BaseType/VXLog alone, where its tag is spelled once.
LOG_CALL = re.compile(r'\b__android_log_(print|vprint|write)\b')


def check_logging():
    errors = []
    for rel, path in engine_sources():
        if rel.startswith('BaseType/VXLog.'):
            continue
        text = open(path, errors='replace').read()
        for match in LOG_CALL.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            errors.append('engine/%s:%d: %s outside BaseType/VXLog (log through VXLog)' % (rel, line, match.group(0)))
    return errors


def probe_command(entry, probe):
    words = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
    source = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    command = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ('-o', '-MT', '-MF', '-MQ'):
            skip = True
            continue
        if word in ('-c', '-MD', '-MMD'):
            continue
        if os.path.normpath(os.path.join(entry['directory'], word)) == source:
            continue
        command.append(word)
    return command + ['-fsyntax-only', probe]


def check_probes(compile_commands):
    layers = read_layers()
    entries = json.load(open(compile_commands))
    probes = [('gl', '#include <GLES2/gl2.h>\n', lambda layer: layer.gl),
              ('jni', '#include <jni.h>\n', lambda layer: layer.jni)]
    errors = []
    with tempfile.TemporaryDirectory() as scratch:
        for layer in layers:
            prefixes = tuple(os.path.join(ENGINE, folder) + os.sep for folder in layer.folders)
            entry = next((e for e in entries
                          if os.path.normpath(os.path.join(e['directory'], e['file'])).startswith(prefixes)), None)
            if entry is None:
                errors.append('%s: no source of the layer in %s' % (layer.name, compile_commands))
                continue
            for kind, text, may in probes:
                probe = os.path.join(scratch, '%s-%s.cpp' % (layer.name, kind))
                with open(probe, 'w') as out:
                    out.write(text)
                result = subprocess.run(probe_command(entry, probe), cwd=entry['directory'],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
                verdict = 'compiles' if result.returncode == 0 else 'refused'
                print('%-20s %-28s %s' % (layer.name, text.strip(), verdict))
                if may(layer) and result.returncode != 0:
                    errors.append('%s: %s does not compile in its own layer:\n%s' % (layer.name, text.strip(),
                                                                                    result.stdout))
                elif not may(layer) and (result.returncode == 0 or 'vx-layer-guard' not in result.stdout):
                    errors.append('%s: %s is not refused by the layer guard:\n%s' % (layer.name, text.strip(),
                                                                                    result.stdout))
    return errors


def strongly_connected(nodes, edges):
    """Tarjan's components, iteratively; only those of more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return sorted(found, key=len, reverse=True)


def print_cycles():
    # A class is its header and its source together.
    units, edges = set(), collections.defaultdict(set)
    for rel, path in engine_sources():
        unit = os.path.splitext(rel)[0]
        units.add(unit)
        for _, system, header in includes(path):
            target = os.path.splitext(header)[0]
            if not system and target != unit and os.path.exists(os.path.join(ENGINE, header)):
                edges[unit].add(target)
    print('classes: %d' % len(units))
    for component in strongly_connected(sorted(units), edges):
        folders = sorted(set(unit.split('/')[0] for unit in component))
        print('include cycle of %d classes across %d folders (%s)' % (len(component), len(folders), ' '.join(folders)))
    folder_edges = collections.defaultdict(set)
    for unit, targets in edges.items():
        for target in targets:
            if unit.split('/')[0] != target.split('/')[0]:
                folder_edges[unit.split('/')[0]].add(target.split('/')[0])
    folders = sorted(set(unit.split('/')[0] for unit in units))
    print('folders: %d' % len(folders))
    for component in strongly_connected(folders, folder_edges):
        print('folder cycle of %d: %s' % (len(component), ' '.join(component)))


def main(argv):
    if len(argv) == 2 and argv[1] == '--cycles':
        print_cycles()
        return 0
    if len(argv) == 3 and argv[1] == '--probes':
        errors = check_probes(argv[2])
    elif len(argv) == 1:
        errors = check_includes()
    else:
        sys.stderr.write(__doc__)
        return 2
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print('%d layer violation(s); the layers are in engine/CMakeLists.txt, the allowed cycles in %s'
              % (len(errors), os.path.relpath(__file__, ROOT)), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
