# shellcheck shell=bash
# Footsteps, heel then toe, three of each; and the boy's few noises.

for take in 1 2 3; do
  toe=0.0$((5 + take))
  clip Hero/Step_Wood_$take && { wood 0 0 $((165 + take * 17)); wood $toe -9 $((250 + take * 21)); effect; }
  clip Hero/Step_Concrete_$take && {
    burst 0 0 0.09 $((800 + take * 120)) 5500; ring 0 -12 0.08 $((380 + take * 40)); burst $toe -6 0.12 1800 7000; effect; }
  clip Hero/Step_Carpet_$take && { thud 0 0 $((78 + take * 7)); swell 0 -9 0.16 150 900; effect lowpass 900; }
  clip Hero/Step_Dirt_$take && {
    thud 0 -7 $((90 + take * 8)); swell 0 0 0.19 500 3200 tremolo $((55 + take * 9)) 85; burst $toe -5 0.1 1200 4500; effect; }
done

# A closed-mouth hum: a buzz with only its lowest overtones left.
hum() { tone "$1" "$2" "$3" sawtooth "$4" lowpass 650 lowpass 1100 equalizer 300 2q 6; }

clip Hero/Hero_Refuse && { hum 0 0 0.15 330/345; hum 0.21 0 0.24 285/235; effect; }
clip Hero/Hero_Wonder && { hum 0 0 0.4 265/410; effect; }
clip Hero/Hero_Reach && { swell 0 0 0.3 400 2800 tremolo 19 50; effect; }
clip Hero/Prop_Use && { wood 0 -3 380; notes 0.03 0 $kalimba 170 'cg3'; effect; }
clip Hero/Prop_Return && { swell 0 -5 0.2 400 2400; notes 0.03 0 $kalimba 170 'ec3'; effect; }
