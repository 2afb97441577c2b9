// What every draw of one camera shares. The layout mirrors ViewBlock in the renderer.
layout(std140) uniform View {
    mat4 uViewProjection;
    vec4 uEye;            // xyz position, w seconds since launch
    vec4 uAmbientSky;     // light colours are linear
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uToSun;
    vec4 uFogColor;       // display colour: fog is mixed in last, so far scenery meets the sky exactly
    vec4 uFogRange;       // fog = depth * x + y
};

// Unclamped, so that it interpolates exactly across a triangle of any size.
float FogAt(float depth) { return depth * uFogRange.x + uFogRange.y; }

vec3 Fogged(vec3 color, float fog) { return mix(color, uFogColor.rgb, clamp(fog, 0.0, 1.0)); }
