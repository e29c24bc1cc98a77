#!/usr/bin/env python3
"""Writes the arena, obstacle, fracture and dummy templates.

Layers: 0 walkable ground and platforms (tag "Ground"), 6 cover that shields a body from
blasts (tag "Obstacle"), 0 everything else. The duel plane is X = 0; the player stands at
-Z on ground whose top is at y = 0.488, the opponent at +Z facing -Z.
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOP = 0.488          # the player's floor
GROUND_LAYER = 0
COVER_LAYER = 6

SHOTS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shots.json")
SHOTS = json.load(open(SHOTS_FILE)) if os.path.exists(SHOTS_FILE) else {}


def r3(v):
    return [round(float(x), 4) for x in v]


def mesh(shape, color, **extra):
    c = {"type": "MeshRenderer", "mesh": shape, "color": color}
    c.update(extra)
    return c


def node(name, pos=None, rot=None, scale=None, components=None, children=None, tag=None, layer=None,
         active=None, template=None):
    n = {}
    if template:
        n["template"] = template
    n["name"] = name
    if tag:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    if pos is not None:
        n["position"] = r3(pos)
    if rot is not None:
        n["rotation"] = r3(rot)
    if scale is not None:
        n["scale"] = r3(scale) if isinstance(scale, (list, tuple)) else scale
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def solid(name, center, size, color, layer, tag, shape="box"):
    """A static box: the object's scale is its size, the unit mesh and collider follow it."""
    return node(name, center, scale=size, tag=tag, layer=layer,
                components=[mesh(shape, color), {"type": "BoxCollider"}])


def deco(name, center, size, color, shape="box", rot=None):
    return node(name, center, rot=rot, scale=size, components=[mesh(shape, color)])


def ground(name, z0, z1, top, color, edge):
    """Walkable slab from z0 to z1 with its top at `top`, and a darker skirt below it."""
    zc, length = (z0 + z1) / 2, z1 - z0
    return [
        solid(name, (0, top - 0.5, zc), (4, 1, length), color, GROUND_LAYER, "Ground"),
        deco(name + " Skirt", (0, top - 1.6, zc), (4.1, 1.2, length + 0.05), edge),
    ]


def platform(name, z0, z1, top, height, color, edge):
    """A raised block standing on the floor below it (walkable top, cover sides)."""
    zc, length = (z0 + z1) / 2, z1 - z0
    return [
        solid(name, (0, top - 0.25, zc), (3, 0.5, length), color, GROUND_LAYER, "Ground"),
        solid(name + " Block", (0, top - 0.5 - (height - 0.5) / 2, zc), (2.8, height - 0.5, length - 0.1), edge,
              COVER_LAYER, "Obstacle"),
    ]


def wall(name, z, height, color, floor=TOP, thick=0.3, width=3):
    return solid(name, (0, floor + height / 2, z), (width, height, thick), color, COVER_LAYER, "Obstacle")


def gantry(top, color):
    """A frame behind the duel plane holding a pivot over the middle (visual only)."""
    return [deco("Frame Post Near", (-1.4, (top + TOP) / 2, -1.3), (0.15, top - TOP, 0.15), color),
            deco("Frame Post Far", (-1.4, (top + TOP) / 2, 1.3), (0.15, top - TOP, 0.15), color),
            deco("Frame Beam", (-1.4, top, 0), (0.15, 0.15, 2.75), color),
            deco("Frame Arm", (-0.7, top, 0), (1.4, 0.12, 0.12), color)]


def use(template, name, pos, rot=None):
    return node(name, pos, rot=rot, template=template)


def spawn(name, z, top, facing_minus_z):
    return node(name, (0, top, z), rot=(0, 180, 0) if facing_minus_z else (0, 0, 0))


# --- obstacle templates -------------------------------------------------------------------------

def obstacle_templates():
    spikes = []
    for i, x in enumerate((-0.4, 0, 0.4)):
        for j, y in enumerate((0.25, 0.65, 1.05, 1.45)):
            spikes.append(deco("Spike %d%d" % (i, j), (x, y, 0.05), (0.14, 0.22, 0.14), "#c8ccd2", "cone", rot=(90, 0, 0)))
    spike_wall = node("Obstacle_SpikeWall", tag="Obstacle", layer=COVER_LAYER,
                      components=[{"type": "SpikeWall", "m_ObstacleType": "SpikeWall"},
                                  {"type": "BoxCollider", "center": [0, 0.85, 0], "size": [1.3, 1.7, 0.34]}],
                      children=[deco("Plate", (0, 0.85, -0.1), (1.3, 1.7, 0.12), "#4a4f57")] + spikes)

    crate = node("Obstacle_Crate", tag="Obstacle", layer=COVER_LAYER, scale=0.8,
                 components=[{"type": "CrateObstacle", "m_ObstacleType": "Crate"},
                             {"type": "Rigidbody", "mass": 8, "constraints": 98},
                             {"type": "BoxCollider"}, mesh("box", "#b07a3c")],
                 children=[deco("Band Top", (0, 0.44, 0), (1.03, 0.12, 1.03), "#7a4f22"),
                           deco("Band Bottom", (0, -0.44, 0), (1.03, 0.12, 1.03), "#7a4f22"),
                           deco("Post Left", (-0.44, 0, 0), (0.12, 1.03, 1.03), "#7a4f22"),
                           deco("Post Right", (0.44, 0, 0), (0.12, 1.03, 1.03), "#7a4f22"),
                           deco("Brace", (0, 0, -0.5), (0.1, 1.2, 0.04), "#7a4f22", rot=(0, 0, 45))])

    barrel = node("Obstacle_ExplosiveBarrel", tag="Obstacle", layer=COVER_LAYER,
                  components=[{"type": "ExplosiveBarrel", "m_ObstacleType": "ExplosiveBarrel"},
                              {"type": "Rigidbody", "mass": 15, "constraints": 98},
                              {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [0.6, 0.9, 0.6]}],
                  children=[deco("Drum", (0, 0.45, 0), (0.6, 0.45, 0.6), "#c0392b", "cylinder"),
                            deco("Band Low", (0, 0.22, 0), (0.63, 0.04, 0.63), "#f1c40f", "cylinder"),
                            deco("Band High", (0, 0.68, 0), (0.63, 0.04, 0.63), "#f1c40f", "cylinder"),
                            deco("Lid", (0, 0.905, 0), (0.5, 0.01, 0.5), "#7b241c", "cylinder"),
                            deco("Hazard", (0, 0.45, -0.3), (0.22, 0.22, 0.02), "#f1c40f", rot=(0, 0, 45))])

    def glass(name, kind):
        return node(name, layer=COVER_LAYER,
                    components=[{"type": kind},
                                {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.9, 0], "size": [1.4, 1.8, 0.4]}],
                    children=[deco("Pane", (0, 0.9, 0), (1.3, 1.7, 0.05), "#a9dcf2"),
                              deco("Glint", (0.25, 1.2, -0.03), (0.06, 0.7, 0.01), "#f4fbff", rot=(0, 0, 30)),
                              deco("Frame Top", (0, 1.77, 0), (1.4, 0.08, 0.09), "#5d6d7e"),
                              deco("Frame Bottom", (0, 0.04, 0), (1.4, 0.08, 0.09), "#5d6d7e"),
                              deco("Frame Left", (-0.67, 0.9, 0), (0.08, 1.8, 0.09), "#5d6d7e"),
                              deco("Frame Right", (0.67, 0.9, 0), (0.08, 1.8, 0.09), "#5d6d7e")])

    pendulum = node("Obstacle_Pendulum", tag="Obstacle",
                    components=[{"type": "Pendulum"}, {"type": "Rigidbody", "isKinematic": True, "mass": 40}],
                    children=[deco("Pivot", (0, 0, 0), (0.16, 0.16, 0.16), "#34495e", "sphere"),
                              deco("Rod", (0, -0.95, 0), (0.06, 0.95, 0.06), "#7f8c8d", "cylinder"),
                              node("Bob", (0, -2.0, 0), scale=0.6, tag="Obstacle",
                                   components=[{"type": "SphereCollider"}, mesh("sphere", "#2c3e50"),
                                               {"type": "UnpinObstacle"}])])

    cube = node("Obstacle_Cube", tag="Obstacle", layer=COVER_LAYER, scale=0.7,
                components=[{"type": "CubeObstacle", "m_ObstacleType": "Cube"},
                            {"type": "Rigidbody", "mass": 6, "isKinematic": True, "constraints": 98},
                            {"type": "ChangeIsKinematic"}, {"type": "BoxCollider"}, mesh("box", "#8e44ad")],
                children=[deco("Stripe", (0, 0, -0.505), (0.9, 0.2, 0.01), "#f5eef8"),
                          deco("Stripe Back", (0, 0, 0.505), (0.9, 0.2, 0.01), "#f5eef8")])

    beam = node("Obstacle_HangingBeam", tag="Obstacle",
                components=[{"type": "Rigidbody", "mass": 4, "isKinematic": True, "constraints": 98},
                            {"type": "ChangeIsKinematic"}],
                children=[node("Beam", scale=(0.28, 0.28, 1.4), tag="Obstacle",
                               components=[{"type": "BoxCollider"}, mesh("box", "#a0522d")]),
                          deco("Rope Left", (0, 0.6, -0.55), (0.03, 0.45, 0.03), "#d2b48c", "cylinder"),
                          deco("Rope Right", (0, 0.6, 0.55), (0.03, 0.45, 0.03), "#d2b48c", "cylinder")])

    return [spike_wall, crate, barrel, glass("Obstacle_GlassWall", "GlassWallObstacle"),
            glass("Obstacle_StaticGlass", "StaticGlassObstalce"), pendulum, cube, beam]


# --- fracture templates --------------------------------------------------------------------------

def piece(name, pos, size, color, shape="box", rot=None, mass=0.5):
    collider = {"type": "BoxCollider"}
    return node(name, pos, rot=rot, components=[{"type": "Rigidbody", "mass": mass}],
                children=[node("Shape", scale=size, components=[collider, mesh(shape, color)])])


def fracture_templates():
    wood, dark = "#b07a3c", "#7a4f22"
    crate = node("FracturedCrate", components=[{"type": "Fracture"}], children=[
        node("Pieces", active=False, children=[
            piece("Top", (0, 0.45, 0), (1, 0.1, 1), wood),
            piece("Bottom", (0, -0.45, 0), (1, 0.1, 1), wood),
            piece("Left", (-0.45, 0, 0), (0.1, 0.8, 1), dark),
            piece("Right", (0.45, 0, 0), (0.1, 0.8, 1), dark),
            piece("Front", (0, 0, -0.45), (0.8, 0.8, 0.1), wood),
            piece("Back", (0, 0, 0.45), (0.8, 0.8, 0.1), wood)])])
    red, yellow = "#c0392b", "#f1c40f"
    staves = [piece("Stave %d" % i, (0.27 * dx, 0.45, 0.27 * dz), (0.2, 0.85, 0.08), red if i % 2 else yellow,
                    rot=(0, ang, 0), mass=0.8)
              for i, (dx, dz, ang) in enumerate(((0, -1, 0), (1, 0, 90), (0, 1, 0), (-1, 0, 90)))]
    barrel = node("FracturedBarrel", components=[{"type": "Fracture"}], children=[
        node("Pieces", active=False, children=staves + [
            piece("Lid", (0, 0.9, 0), (0.5, 0.04, 0.5), "#7b241c", "cylinder"),
            piece("Base", (0, 0.02, 0), (0.5, 0.04, 0.5), "#7b241c", "cylinder")])])
    glass = node("FracturedGlass", children=[node("Shards", (0, 0.9, 0), components=[{
        "type": "ParticleSystem", "material": "Particle",
        "main": {"duration": 1.5, "looping": False, "playOnAwake": True, "startLifetime": [0.8, 1.4],
                 "startSpeed": [0.5, 2.5], "startSize": [0.05, 0.14], "startColor": "#d6f1ff",
                 "startColor2": "#8fd3f4", "gravityModifier": 1, "simulationSpace": "World"},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [40, 55]}]},
        "shape": {"shape": "Sphere", "radius": 0.7},
        "sizeOverLifetime": {"enabled": True, "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.3}]}}])])
    return [crate, barrel, glass]


# --- the dummy ---------------------------------------------------------------------------------

def dummy_template():
    skin, shirt, pants = "#f0c8a0", "#3498db", "#2c3e50"
    def limb(bone, length, radius, color):
        return node(bone, children=[deco(bone + " Mesh", (0, -length / 2, 0), (radius * 2, length / 2, radius * 2),
                                         color, "capsule")])
    figure = node("Figure", components=[{"type": "Skeleton", "rig": "humanoid_rig"},
                                        {"type": "Animator", "controller": "fighter_controller"}],
                  children=[
                      node("Hips", children=[deco("Hips Mesh", (0, 0, 0), (0.3, 0.12, 0.22), pants, "capsule")]),
                      node("Spine", children=[deco("Spine Mesh", (0, 0.22, 0), (0.34, 0.2, 0.24), shirt, "capsule")]),
                      node("Head", children=[deco("Head Mesh", (0, 0.13, 0), (0.26, 0.26, 0.26), skin, "sphere"),
                                             deco("Eye Left", (-0.05, 0.15, 0.12), (0.04, 0.05, 0.02), "#1b1b1b", "sphere"),
                                             deco("Eye Right", (0.05, 0.15, 0.12), (0.04, 0.05, 0.02), "#1b1b1b", "sphere")]),
                      limb("LUpperArm", 0.28, 0.055, shirt), limb("LForeArm", 0.26, 0.05, skin),
                      limb("RUpperArm", 0.28, 0.055, shirt), limb("RForeArm", 0.26, 0.05, skin),
                      limb("LThigh", 0.43, 0.08, pants), limb("LCalf", 0.43, 0.065, pants),
                      limb("RThigh", 0.43, 0.08, pants), limb("RCalf", 0.43, 0.065, pants),
                      node("LFoot", children=[deco("LFoot Mesh", (0, -0.02, 0.05), (0.1, 0.05, 0.18), "#1b1b1b")]),
                      node("RFoot", children=[deco("RFoot Mesh", (0, -0.02, 0.05), (0.1, 0.05, 0.18), "#1b1b1b")])])
    return node("DummyFigure", components=[{"type": "Dummy"}], children=[figure])


# --- the arenas --------------------------------------------------------------------------------

PALETTES = [
    ("#7dbb5a", "#4e7a37", "#c9b38a"),  # meadow
    ("#c2b280", "#8b7d5a", "#a0a4a8"),  # sand and stone
    ("#9aa5b1", "#5d6d7e", "#b07a3c"),  # slate yard
    ("#d9a066", "#8f5b34", "#a0a4a8"),  # canyon
    ("#6c7a89", "#3b4552", "#95a5a6"),  # iron works
    ("#e8e1d4", "#a89f91", "#a9dcf2"),  # pale tiles
    ("#7f8c5a", "#4d5637", "#7f8c8d"),  # moss
    ("#b5651d", "#6e3b0f", "#95a5a6"),  # rust
    ("#8fb8de", "#4a6d8c", "#dfe6e9"),  # ice
    ("#a3cb38", "#5e7c1f", "#b07a3c"),  # lime
    ("#c39bd3", "#7d5a8c", "#a0522d"),  # dusk
    ("#f0b27a", "#a0522d", "#a0a4a8"),  # desert
    ("#76d7c4", "#3c8d7d", "#a9dcf2"),  # lagoon
    ("#5d6d7e", "#2e3a46", "#c0392b"),  # night
]


def arena(index):
    g, edge, accent = PALETTES[index - 1]
    P, A = -2.6, 2.6           # spawn Z of player and opponent
    ai_top = TOP
    parts = []
    if index == 1:  # open meadow: nothing between the two
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [deco("Flower %d" % i, (-1.5 if i % 2 else 1.5, TOP + 0.05, -4 + i * 1.6), (0.12, 0.1, 0.12),
                       "#f7dc6f" if i % 3 else "#ec7063", "sphere") for i in range(6)]
    elif index == 2:  # one low wall in the middle
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts.append(wall("Middle Wall", 0, 1.9, accent))
        parts.append(deco("Wall Cap", (0, TOP + 1.93, 0), (3.05, 0.06, 0.36), edge))
    elif index == 3:  # stacked crates in the middle
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [use("Obstacle_Crate", "Crate Low", (0, TOP + 0.4, 0)),
                  use("Obstacle_Crate", "Crate High", (0, TOP + 1.2, 0)),
                  use("Obstacle_Crate", "Crate Side", (0, TOP + 0.4, -0.85))]
        parts.append(use("Obstacle_Crate", "Crate Far", (0, TOP + 0.4, 0.85)))
    elif index == 4:  # the opponent holds high ground; a barrel behind each fighter
        A = 2.9
        ai_top = TOP + 1.2
        parts += ground("Ground", -6, 5.5, TOP, g, edge)
        parts += platform("High Ground", 1.6, 5.5, ai_top, 1.2, g, edge)
        parts += [use("Obstacle_ExplosiveBarrel", "Barrel Player", (0, TOP, -4.0)),
                  use("Obstacle_ExplosiveBarrel", "Barrel AI", (0, ai_top, 4.3))]
    elif index == 5:  # spike walls behind both fighters, a pillar between
        # The spike walls stand at the ends of the floor: a fighter knocked behind one could neither
        # reach its opponent over it nor be reached.
        parts += ground("Ground", -5.5, 5.5, TOP, g, edge)
        parts += [use("Obstacle_SpikeWall", "Spikes Player", (0, TOP, -5.33)),
                  use("Obstacle_SpikeWall", "Spikes AI", (0, TOP, 5.33), rot=(0, 180, 0))]
        parts.append(wall("Pillar", 0, 1.8, accent, thick=0.5, width=0.8))
    elif index == 6:  # a glass pane splits the arena
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts.append(use("Obstacle_GlassWall", "Glass", (0, TOP, 0)))
        parts += [wall("Kerb Player", -1.2, 0.35, edge), wall("Kerb AI", 1.2, 0.35, edge)]
    elif index == 7:  # a pendulum swings over the middle
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += gantry(TOP + 4.2, edge)
        parts.append(use("Obstacle_Pendulum", "Pendulum", (0, TOP + 4.2, 0)))
        parts.append(wall("Stub Wall", 0, 0.5, accent))
    elif index == 8:  # barrel yard: barrels behind both, crates between
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [use("Obstacle_ExplosiveBarrel", "Barrel Player", (0, TOP, -3.8)),
                  use("Obstacle_ExplosiveBarrel", "Barrel AI", (0, TOP, 3.8)),
                  use("Obstacle_Crate", "Crate Player Side", (0, TOP + 0.4, -0.6)),
                  use("Obstacle_Crate", "Crate AI Side", (0, TOP + 0.4, 0.6))]
    elif index == 9:  # a cube hangs over the opponent: knock it down on it
        A = 2.8
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [deco("Crane Post", (-0.8, TOP + 1.95, 4.0), (0.18, 3.9, 0.18), edge),
                  deco("Crane Jib", (-0.8, TOP + 3.85, 3.35), (0.14, 0.14, 1.5), edge),
                  deco("Crane Arm", (-0.4, TOP + 3.85, 2.8), (0.8, 0.1, 0.1), edge),
                  deco("Chain", (0, TOP + 3.55, 2.8), (0.04, 0.3, 0.04), "#7f8c8d", "cylinder")]
        parts.append(use("Obstacle_Cube", "Cube", (0, TOP + 2.9, 2.8)))
        parts.append(wall("Middle Wall", 0, 1.5, accent))
    elif index == 10:  # two cliffs over a pit
        A = 2.9
        ai_top = TOP + 1.0
        parts += ground("Ground", -6, -1.3, TOP, g, edge)
        parts += ground("Cliff", 1.6, 5.5, ai_top, g, edge)
        parts += ground("Pit Floor", -1.3, 1.6, TOP - 2.5, edge, edge)
        parts += [deco("Cliff Face Player", (0, TOP - 3.1, -3.65), (4, 2.6, 4.7), edge),
                  deco("Cliff Face AI", (0, TOP - 2.6, 3.55), (4, 3.6, 3.9), edge)]
        parts += [deco("Pit Rock %d" % i, (0.6 * (i - 1), TOP - 2.3, -0.6 + i * 0.7), (0.5, 0.4, 0.5), accent, "sphere")
                  for i in range(3)]
    elif index == 11:  # beams hang over the middle and fall when struck
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [deco("Rafter", (0, TOP + 3.6, 0), (3, 0.18, 3.4), edge)]
        parts += [use("Obstacle_HangingBeam", "Beam Player Side", (0, TOP + 2.6, -0.9)),
                  use("Obstacle_HangingBeam", "Beam AI Side", (0, TOP + 2.6, 0.9))]
        parts.append(wall("Middle Wall", 0, 1.4, accent))
    elif index == 12:  # the opponent stands a step down, a crate on the edge
        A = 2.8
        ai_top = TOP - 0.8
        parts += ground("Ground", -6, 0.8, TOP, g, edge)
        parts += ground("Lower Floor", 0.8, 5.5, ai_top, g, edge)
        parts.append(use("Obstacle_Crate", "Edge Crate", (0, TOP + 0.4, 0.3)))
        parts.append(use("Obstacle_SpikeWall", "Spikes AI", (0, ai_top, 5.33), rot=(0, 180, 0)))
        parts.append(use("Obstacle_SpikeWall", "Spikes Player", (0, TOP, -5.83)))
    elif index == 13:  # two fixed panes and a crate between them
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [use("Obstacle_StaticGlass", "Glass Player Side", (0, TOP, -1.1)),
                  use("Obstacle_StaticGlass", "Glass AI Side", (0, TOP, 1.1)),
                  use("Obstacle_Crate", "Crate", (0, TOP + 0.4, 0))]
    elif index == 14:  # the gauntlet: spikes behind, barrels beside, pendulum above
        parts += ground("Ground", -6, 6, TOP, g, edge)
        parts += [use("Obstacle_SpikeWall", "Spikes Player", (0, TOP, -5.83)),
                  use("Obstacle_SpikeWall", "Spikes AI", (0, TOP, 5.83), rot=(0, 180, 0)),
                  use("Obstacle_ExplosiveBarrel", "Barrel Player", (0, TOP, -1.3)),
                  use("Obstacle_ExplosiveBarrel", "Barrel AI", (0, TOP, 1.3))]
        parts += gantry(TOP + 4.6, edge)
        parts.append(use("Obstacle_Pendulum", "Pendulum", (0, TOP + 4.6, 0)))
    parts += [spawn("Player Pos", P, TOP, False), spawn("AI Pos", A, ai_top, True)]
    name = "Level_Structure_%d" % index
    force, angle = SHOTS.get(name, [7, 130])
    force, angle = round(force, 2), round(angle, 1)
    return node(name, components=[{"type": "Level", "m_Force": force, "m_Angle": angle}], children=parts)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    base = os.path.join(ROOT, "assets", "templates")
    write(os.path.join(base, "arenas", "Obstacles.json"),
          {"#": "Arena obstacles, placed by the level structures.", "templates": obstacle_templates()})
    write(os.path.join(base, "arenas", "DummyFigure.json"), dummy_template())
    for i in range(1, 15):
        write(os.path.join(base, "arenas", "Level_Structure_%d.json" % i), arena(i))
    write(os.path.join(base, "damage", "Fractures.json"),
          {"#": "Pooled pieces of broken crates, barrels and glass.", "templates": fracture_templates()})


if __name__ == "__main__":
    main()
