# Builds the two fighter templates from the standard rig layout (ragdoll.json, dumped from the
# engine's builder) plus the fighter's own pieces. Run: python3 make_fighters.py <out dir>
import copy, json, os, sys

SKIN = "#f1c27d"
PANTS = "#2f3545"
SHOE = "#1c1c1c"

PARTS = ["Head", "LUpperArm", "LForeArm", "RUpperArm", "RForeArm", "LThigh", "LCalf", "RThigh", "RCalf", "Hips", "Spine"]
# Below each limb part, the parts that go with it when it is severed.
DEPENDENT = {"LUpperArm": ["LForeArm"], "RUpperArm": ["RForeArm"], "LThigh": ["LCalf"], "RThigh": ["RCalf"]}

def mesh(name, shape, pos, scale, color, rot=None):
    n = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": shape, "color": color}]}
    if rot: n["rotation"] = rot
    return n

# The shirt each shop skin dresses the body in (Classic keeps the fighter's own): worn over the
# body as the skin's extras, so the choice shows on the whole fighter, not only on the head.
SKIN_SHIRTS = {"Ninja": "#1b1b1b", "Pirate": "#8e2424", "Robot": "#8c96a0", "Knight": "#aab2bb",
               "Cowboy": "#b5763a", "Astronaut": "#e8edf2", "Zombie": "#5f7d4a"}

def shirt_extras(part):
    # Only the player's fighter changes shirts: the opponent keeps its own colour to stay told apart.
    def worn(name, shape, pos, scale, color):
        n = mesh(name, shape, pos, scale, color)
        n["active"] = False
        return n
    if part == "Spine":
        return [worn("Shirt_" + k, "box", [0, 0.23, 0], [0.33, 0.47, 0.19], c) for k, c in SKIN_SHIRTS.items()]
    if part.endswith("UpperArm"):
        return [worn(part[0] + "Sleeve_" + k, "capsule", [0, -0.15, 0], [0.106, 0.155, 0.106], c) for k, c in SKIN_SHIRTS.items()]
    return []

def visuals(part, shirt, hair, wear_skins):
    return base_visuals(part, shirt, hair, wear_skins) + (shirt_extras(part) if wear_skins else [])

def base_visuals(part, shirt, hair, wear_skins):
    if part == "Hips":
        return [mesh("Pants", "box", [0, 0, 0], [0.30, 0.20, 0.18], PANTS),
                mesh("Belt", "box", [0, 0.08, 0], [0.31, 0.04, 0.19], "#5a3d22")]
    if part == "Spine":
        return [mesh("Body", "box", [0, 0.23, 0], [0.32, 0.46, 0.18], shirt),
                mesh("Neck", "cylinder", [0, 0.47, 0], [0.09, 0.03, 0.09], SKIN)]
    if part == "Head":
        face = lambda x, yaw: {"name": "Face", "position": [x, 0.10, 0.0], "rotation": [0, yaw, 0],
                               "scale": [0.17, 0.17, 0.17],
                               "components": [{"type": "MeshRenderer", "mesh": "quad", "material": "Unlit"}]}
        return [mesh("Skin", "sphere", [0, 0.11, 0], [0.22, 0.22, 0.22], SKIN),
                mesh("Hair", "sphere", [0, 0.17, -0.01], [0.235, 0.13, 0.235], hair),
                mesh("Nose", "sphere", [0, 0.10, 0.11], [0.04, 0.05, 0.04], SKIN),
                face(-0.112, 90), face(0.112, -90)] + head_skins()
    if part.endswith("UpperArm"):
        return [mesh("Body", "capsule", [0, -0.15, 0], [0.10, 0.15, 0.10], shirt)]
    if part.endswith("ForeArm"):
        return [mesh("Skin", "capsule", [0, -0.14, 0], [0.09, 0.14, 0.09], SKIN),
                mesh("Hand", "sphere", [0, -0.30, 0], [0.10, 0.10, 0.10], SKIN)]
    if part.endswith("Thigh"):
        return [mesh("Pants", "capsule", [0, -0.225, 0], [0.15, 0.225, 0.15], PANTS)]
    if part.endswith("Calf"):
        return [mesh("Pants", "capsule", [0, -0.225, 0], [0.12, 0.225, 0.12], PANTS),
                mesh("Shoe", "box", [0, -0.455, 0.04], [0.11, 0.07, 0.22], SHOE)]
    return []

def skin(name, active, parts):
    extras = ["Shirt_" + name, "LSleeve_" + name, "RSleeve_" + name] if name in SKIN_SHIRTS else []
    return {"name": "Skin_" + name, "active": active,
            "components": [{"type": "Skin", "m_Type": "Skin", "m_ItemName": name, "m_Extras": extras}], "children": parts}

def head_skins():
    # Shop skins worn on the head; the shop's choice shows one of them.
    return [
        skin("Classic", True, [mesh("Cap", "sphere", [0, 0.19, 0.0], [0.24, 0.1, 0.24], "#2f7fd8"),
                               mesh("Peak", "box", [0, 0.17, 0.12], [0.16, 0.02, 0.1], "#2f7fd8")]),
        skin("Ninja", False, [mesh("Band", "cylinder", [0, 0.16, 0], [0.235, 0.025, 0.235], "#111111"),
                              mesh("Mask", "cylinder", [0, 0.05, 0], [0.228, 0.04, 0.228], "#111111"),
                              mesh("Tail", "box", [0, 0.16, -0.14], [0.03, 0.12, 0.02], "#111111", [30, 0, 0])]),
        skin("Pirate", False, [mesh("Hat", "cylinder", [0, 0.23, 0], [0.3, 0.04, 0.16], "#1a1a1a"),
                               mesh("Crown", "sphere", [0, 0.25, 0], [0.2, 0.12, 0.2], "#1a1a1a"),
                               mesh("Skull", "sphere", [0, 0.26, 0.1], [0.04, 0.04, 0.02], "#f5f5f5"),
                               mesh("Patch", "box", [0.0, 0.13, 0.105], [0.05, 0.04, 0.01], "#111111")]),
        skin("Robot", False, [mesh("Shell", "box", [0, 0.11, 0], [0.25, 0.25, 0.25], "#9aa4ad"),
                              mesh("Visor", "box", [0, 0.13, 0.126], [0.18, 0.05, 0.01], "#33d6ff"),
                              mesh("Antenna", "cylinder", [0, 0.29, 0], [0.015, 0.05, 0.015], "#6b747c"),
                              mesh("Tip", "sphere", [0, 0.35, 0], [0.04, 0.04, 0.04], "#ff3030")]),
        skin("Knight", False, [mesh("Helm", "sphere", [0, 0.12, 0], [0.26, 0.27, 0.26], "#b8bec6"),
                               mesh("Slit", "box", [0, 0.12, 0.128], [0.16, 0.02, 0.01], "#222222"),
                               mesh("Plume", "box", [0, 0.28, -0.02], [0.03, 0.08, 0.16], "#c0262d")]),
        skin("Cowboy", False, [mesh("Brim", "cylinder", [0, 0.19, 0], [0.36, 0.012, 0.36], "#8b5a2b"),
                               mesh("Crown", "cylinder", [0, 0.25, 0], [0.2, 0.06, 0.2], "#8b5a2b"),
                               mesh("Band", "cylinder", [0, 0.21, 0], [0.205, 0.012, 0.205], "#3b2412")]),
        skin("Astronaut", False, [mesh("Bubble", "sphere", [0, 0.11, 0], [0.3, 0.3, 0.3], "#cfe8ff"),
                                  mesh("Collar", "cylinder", [0, -0.03, 0], [0.26, 0.03, 0.26], "#eeeeee")]),
        skin("Zombie", False, [mesh("Rot", "sphere", [0, 0.115, 0], [0.225, 0.225, 0.225], "#7fae5a"),
                               mesh("Stitch", "box", [0, 0.2, 0.06], [0.02, 0.03, 0.1], "#2b2b2b")]),
    ]

def launcher_rpg():
    # A shoulder rocket launcher: olive tube, grip, sight and a flared back end.
    return {"name": "RPG", "active": False, "rotation": [90, 0, 0], "children": [
        mesh("Tube", "cylinder", [0, 0, 0], [0.09, 0.38, 0.09], "#56663a"),
        mesh("Muzzle", "cylinder", [0, 0.36, 0], [0.12, 0.04, 0.12], "#3d4a28"),
        mesh("Flare", "cone", [0, -0.42, 0], [0.14, 0.1, 0.14], "#3d4a28", [180, 0, 0]),
        mesh("Grip", "box", [0, 0.02, 0.07], [0.04, 0.05, 0.1], "#2b2b2b"),
        mesh("Sight", "box", [0.06, 0.1, 0], [0.03, 0.1, 0.04], "#2b2b2b")]}

def launcher_homing():
    # A boxy guided-missile launcher with a red seeker lens.
    return {"name": "Homing", "active": False, "rotation": [90, 0, 0], "children": [
        mesh("Case", "box", [0, 0, 0], [0.14, 0.6, 0.14], "#8a8f99"),
        mesh("Stripe", "box", [0, 0.18, 0], [0.145, 0.05, 0.145], "#d9a300"),
        mesh("Seeker", "sphere", [0, 0.31, 0], [0.09, 0.05, 0.09], "#e02020"),
        mesh("Grip", "box", [0, -0.05, 0.09], [0.04, 0.06, 0.1], "#2b2b2b"),
        mesh("Screen", "box", [0.08, 0.05, 0], [0.02, 0.12, 0.09], "#20303a")]}

def fighter(name, component, tag, shirt, hair, wear_skins):
    rig_data = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ragdoll.json")))
    rig = copy.deepcopy(rig_data["children"][0])
    def dress(node):
        part = node["name"]
        node["tag"] = tag
        node["layer"] = 9
        node["components"].append({"type": "DismemberedBodyPart", "m_Part": part,
                                   "m_DependentParts": DEPENDENT.get(part, [])})
        node.setdefault("children", [])
        kids = node["children"]
        # The part's visible piece: what a stuck weapon hangs on and what severing hides.
        piece = {"name": part + "Piece", "children": visuals(part, shirt, hair, wear_skins)}
        if part == "Spine": piece["children"].append({"name": "SpawnAnimal", "position": [0, 0.3, 0.12]})
        node["children"] = [piece] + kids
        for k in kids: dress(k)
    for p in rig["children"]: dress(p)
    target = {
        "name": "Target", "tag": "Player", "layer": 10,
        "components": [
            {"type": "Skeleton", "rig": "humanoid_rig"},
            {"type": "Animator", "controller": "fighter_controller"},
            {"type": "AnimatorController"},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False, "canSleep": False},
            {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.25, "height": 1.8, "direction": 1, "center": [0, 0.9, 0]}],
        "children": [{"name": "RHand", "children": [
            {"name": "ThrowableSpawn", "position": [0.35, -0.1, 0.02]},
            dict(launcher_rpg(), position=[0, -0.06, 0.0]),
            dict(launcher_homing(), position=[0, -0.06, 0.0])]}]}
    line = {"name": "AimLine", "components": [
        {"type": "LineRenderer", "startWidth": 0.06, "endWidth": 0.025, "startColor": "#ffffff",
         "endColor": [1, 1, 1, 0.15], "useWorldSpace": True}]}
    muscles = {"type": "CharacterSetMuscles",
               "m_NormalData": {"Time": 0.2},
               "m_AttactData": {"Time": 0.1, "m_MuscleDatas": [
                   {"Group": "Arm", "MappingWeight": 1, "PinWeight": 1, "MuscleWeight": 1, "MuscleDamper": 0.3},
                   {"Group": "Hand", "MappingWeight": 1, "PinWeight": 1, "MuscleWeight": 1, "MuscleDamper": 0.3}]}}
    return {
        "#": "A duellist on the standard rig: the simulated body parts (layer 9, tagged for which side they are) carry the visible model; the animated target carries the animator, the hand point, the launcher models and the collider poison and fire areas detect.",
        "name": name,
        "components": [
            {"type": component, "m_BodyRenderer": "Body", "m_FaceRenderer": "Face"},
            ] + [{"type": "SkinSelector", "m_Type": "Skin"} if wear_skins else
                 {"type": "SkinSelector", "m_Type": "Skin", "m_IsManualSelection": True, "m_IsSelectByLevel": True}] + [
            {"type": "DismembermentManager", "SpawnAnimal": "SpawnAnimal",
             "m_Dismemberment": {"keyData": PARTS, "valueData": [p + "Piece" for p in PARTS]}},
            {"type": "CharacterOutline", "m_OutlineRoot": "Rig"},
            muscles],
        "children": [rig, target, line]}

def rounded(o):
    if isinstance(o, float): return round(o, 4)
    if isinstance(o, list): return [rounded(x) for x in o]
    if isinstance(o, dict): return {k: rounded(v) for k, v in o.items()}
    return o

out = sys.argv[1]
json.dump(rounded(fighter("PlayerFighter", "Player", "BodyPart", "#2f7fd8", "#4a2c17", True)), open(out + "/PlayerFighter.json", "w"), indent=1)
json.dump(rounded(fighter("AIFighter", "AI", "EnemyBodyPart", "#d83a2f", "#1d1d1d", False)), open(out + "/AIFighter.json", "w"), indent=1)
