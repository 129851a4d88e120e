in vec2 place;

uniform mat3 toDirection;
uniform sampler2D picture;  // tiling noise

out vec4 fragment;

// High streaks of cloud on a flat layer, lit from the side of the sun.
vec3 WithClouds(vec3 sky, vec3 direction) {
    vec2 layer = direction.xz / (max(direction.y, 0.0) + 0.14);
    float noise = textureLod(picture, layer * vec2(0.075, 0.15) + seconds * 0.0006, 0.0).r;
    float density = Saturate((noise - 0.72 + cloudCover * 0.5) * 2.4);
    float amount = density * density * (3.0 - 2.0 * density) * Saturate(direction.y * 7.0 - 0.15) * Saturate(cloudCover * 9.0);
    return mix(sky, HazeColor(direction) * 0.9 + sunColor * 0.09, amount * 0.8);
}

vec3 SunDisc(vec3 direction) {
    float away = 1.0 - dot(direction, toSun);
    return sunColor * (Saturate((0.00022 - away) * 20000.0) * 6.0 + 0.0006 / (away + 0.0009)) * (1.0 - studio);
}

// Breaks up the bands that eight bits leave in a wide gradient.
float Dither() { return (fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584)))) - 0.5) / 255.0; }

void main() {
    vec3 direction = normalize(toDirection * vec3(place, 1.0));
    vec3 sky = WithClouds(SkyColor(direction), direction) + SunDisc(direction);
    fragment = vec4(ToDisplay(sky) + Dither(), 1.0);
}
