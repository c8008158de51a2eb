# shellcheck shell=bash
# Buttons, windows, the bag and the journal. Whatever succeeds rises; whatever refuses falls.

clip Interface/Button_Click && { wood 0 0 620; notes 0 -4 $marimba 160 'g2'; effect; }
clip Interface/Button_Back && { wood 0 -4 420; notes 0 0 $marimba 170 'dG2'; effect; }
clip Interface/Button_Hover && { ring 0 0 0.14 1180 2360; burst 0 -12 0.03 1500 5000; effect; }
clip Interface/Button_Physics && { tick 0 0 1500; wood 0 -2 260; tick 0.08 -6 2100; effect; }
clip Interface/Button_Trophy && { swell 0 -4 0.2 1200 6000; notes 0.04 0 $kalimba 160 'e2'; effect; }
clip Interface/Button_Slide && { swell 0 0 0.26 400 2400 tremolo 38 45; wood 0.22 -3 480; effect; }
clip Interface/Slider_Step && { tick 0 0 1700; ring 0 -3 0.1 880; effect; }
clip Interface/Toggle_Off && { tick 0 0 1900; wood 0.05 -2 380; effect; }
clip Interface/Window_Open && { swell 0 -3 0.3 500 3500; notes 0.03 0 $harp 260 'Gce2'; effect; }
clip Interface/Window_Close && { swell 0 -3 0.25 350 2200; notes 0.02 0 $harp 260 'cG2'; effect; }
clip Interface/Bubble_Pop && { drop 0 0 380; drop 0.05 -8 620; effect; }
clip Interface/UI_Unlock && { notes 0 0 $celesta 130 "gc'e'[g'c'']6"; notes 0 -5 $harp 130 'CGc[eg]6'; effect; }
clip Interface/UI_Bag_Open && { tick 0 -3 2300; swell 0.03 0 0.36 300 2600 tremolo 27 60; drop 0.22 -7 210; effect; }
clip Interface/UI_Bag_Close && { swell 0 -2 0.24 250 1800 tremolo 23 60; thud 0.17 -2 120; tick 0.23 -3 1900; effect; }
clip Interface/UI_Grab_Slice && { burst 0 0 0.16 1800 7000; swell 0.02 -4 0.14 2500 8000; ring 0 -9 0.12 700; effect; }
clip Interface/UI_Down_Slice && { burst 0 0 0.14 500 3500; wood 0 -6 240; effect; }
clip Interface/UI_Fly_Slice && { swell 0 -6 0.25 1500 6000; notes 0.05 0 $celesta 170 "e'a'3"; effect; }
clip Interface/UI_Complete_Slice && {
  notes 0 0 $harp 190 "F,CFAcfa[c'f']8"; notes 0.5 -3 $music_box 110 "c'c'c'[f'a']6"; effect; }
clip Interface/DNA_book && { burst 0 -6 0.2 900 5000; notes 0 0 $vibraphone 150 "da[^f'd']5"; effect; }
clip Interface/General_Object_Get && { drop 0 -6 330; notes 0 0 $glockenspiel 190 "cgc'4"; notes 0 -4 $pizzicato 190 'CGc2'; effect; }
clip Interface/General_Puzzle_Error && { thud 0 -5 110; thud 0.17 -5 85; notes 0 0 $bassoon 175 '_B,,z E,,3'; effect; }
clip Interface/General_Puzzle_Solved && {
  notes 0 0 $celesta 140 "ggg[c'e']2g[c'e'g']8"; notes 0 -3 $pizzicato 140 'G,2zC2G,[C,C]4'; effect; }
clip Interface/Amb_Countdown && { wood 0 0 760; thud 0 -6 80; effect; }
clip Interface/Amb_Countdown_Final && { notes 0 0 $tubular_bells 50 'D4D8'; notes 0 -2 $timpani 50 'D,,4D,,4'; effect; }
