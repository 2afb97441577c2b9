vec3 ToLinear(vec3 display) { return display * (display * (display * 0.305306 + 0.682171) + 0.012523); }

// Rolls highlights off towards white instead of clipping them, then encodes for the display.
vec3 ToDisplay(vec3 light) {
    vec3 excess = max(light - 0.7, 0.0);
    light = max(light - excess + excess / (1.0 + excess / 0.3), 0.0);
    vec3 second = sqrt(light), fourth = sqrt(second), eighth = sqrt(fourth);
    return max(0.662003 * second + 0.684122 * fourth - 0.323584 * eighth - 0.022541 * light, 0.0);
}

float Luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
