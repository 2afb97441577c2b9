// The vertex stage's view of a mesh: morphed, skinned and placed in the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform float uZoom; // not 1 for a material with a field of view of its own

#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[64 * 3]; // three rows a bone, from bind pose to world

mat3x4 Bone(int row) { return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]); }
#endif

#ifdef MORPHED
layout(location = 6) in vec3 aMorph0;
layout(location = 7) in vec3 aMorph1;
uniform vec2 uMorphWeights;
#endif

void PlaceVertex(vec3 local, out vec3 position, out vec3 normal) {
#ifdef MORPHED
    local += aMorph0 * uMorphWeights.x + aMorph1 * uMorphWeights.y;
#endif
#ifdef SKINNED
    ivec4 row = ivec4(aJoints) * 3;
#ifdef FOUR_BONES
    mat3x4 bone = Bone(row.x) * aWeights.x + Bone(row.y) * aWeights.y + Bone(row.z) * aWeights.z +
                  Bone(row.w) * aWeights.w;
#else
    vec2 heaviest = aWeights.xy / (aWeights.x + aWeights.y);
    mat3x4 bone = Bone(row.x) * heaviest.x + Bone(row.y) * heaviest.y;
#endif
    position = vec4(local, 1.0) * bone;
    normal = normalize(vec4(aNormal, 0.0) * bone);
#else
    position = (uModel * vec4(local, 1.0)).xyz;
    normal = normalize(uNormalMatrix * aNormal);
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
    gl_Position.xy *= uZoom;
}
