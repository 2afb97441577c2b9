import hud
SCREENS={"scope":hud.scope,"damage_overlay":hud.damage_overlay}
