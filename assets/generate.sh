#!/usr/bin/env bash
# Regenerates every sound, music and commentary clip of the game, and the
# commentary index. Needs sox (with Ogg Vorbis) and espeak-ng.
#   bash assets/generate.sh
# Noise and random placements are seeded, so a run gives the same clips.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RATE=22050
QUALITY=3      # Vorbis quality for effects and music
VOICE_QUALITY=2
RANDOM=1977    # seeds bash's $RANDOM: clap and whistle placements repeat run to run

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$here/sounds" "$here/music" "$here/commentary/en" "$here/commentary/hi"

# Temporary names come from mktemp: most helpers run inside $(...), where a counter would not advance.
tmp() { mktemp -p "$work" --suffix=.wav; }

# gen OUT SOX-ARGS...: a mono clip synthesised from nothing.
# Working files are 32-bit float and mixes use sox's clipping guard (-G); every
# clip is normalised once at the end.
F=(-e floating-point -b 32)
gen() { local out=$1; shift; sox -V1 -R -n -r $RATE -c 1 "${F[@]}" "$out" "$@" gain -3; }

# mix OUT IN...: inputs laid over one another (each keeps its own level).
mix() {
    local out=$1; shift
    if [ $# -eq 1 ]; then cp "$1" "$out"; return; fi
    local args=()
    for f in "$@"; do args+=(-v 1 "$f"); done
    sox -V1 -R -G -m "${args[@]}" "${F[@]}" "$out"
}

# at SECONDS IN: a copy of IN that starts SECONDS later.
at() { local out; out=$(tmp); sox -V1 -R "$2" "${F[@]}" "$out" pad "$1" 0; echo "$out"; }

# gain DB IN
gain() { local out; out=$(tmp); sox -V1 -R "$2" "${F[@]}" "$out" gain "$1"; echo "$out"; }

# finish IN NAME DIR [extra effects]: normalised, encoded, written to the asset folder.
finish() {
    local in=$1 name=$2 dir=$3; shift 3
    sox -V1 -R "$in" -r $RATE -c 1 -C $QUALITY "$here/$dir/$name.ogg" "$@" norm -1
}

frac() { # frac MILLIS -> seconds with three decimals
    printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 ))
}

# ---------------------------------------------------------------- building blocks

# A woody knock: two inharmonic partials with a fast decay and a noise click on top.
knock() { # knock OUT FREQ LENGTH
    local a b c
    a=$(tmp); b=$(tmp); c=$(tmp)
    gen "$a" synth "$3" sine "$2" fade l 0 "$3" "$3"
    gen "$b" synth "$3" sine "$(( $2 * 27 / 10 ))" fade l 0 "$3" "$3" gain -8
    gen "$c" synth 0.012 whitenoise highpass 1500 fade l 0 0.012 0.012 gain -4
    mix "$1" "$a" "$b" "$c"
}

# One hand clap: a short burst of band-limited noise.
clap() { # clap OUT CENTRE_HZ
    gen "$1" synth 0.045 whitenoise band "$2" 900 fade l 0.001 0.045 0.044
}

# A crowd of claps scattered over MILLISECONDS. Must run in the main shell: bash
# reseeds $RANDOM in every subshell.
claps() { # claps OUT COUNT MILLISECONDS
    local parts=() i f off centre level
    for ((i = 0; i < $2; i++)); do
        f=$(tmp)
        centre=$(( 1000 + RANDOM % 1400 ))
        off=$(frac $(( RANDOM % ($3 - 60) )))
        level=$(( RANDOM % 10 ))
        clap "$f" "$centre"
        parts+=("$(gain "-$level" "$(at "$off" "$f")")")
    done
    mix "$1" "${parts[@]}"
}

# Stadium noise: broadband murmur that swells in and out.
roar() { # roar OUT SECONDS ATTACK RELEASE
    local a b
    a=$(tmp); b=$(tmp)
    gen "$a" synth "$2" pinknoise highpass 250 lowpass 2200 fade q "$3" "$2" "$4"
    gen "$b" synth "$2" brownnoise band 550 400 fade q "$3" "$2" "$4" gain -3
    mix "$1" "$a" "$b"
}

# A fan's two-finger whistle: a rising then falling sweep.
whistle() { # whistle OUT
    local a b
    a=$(tmp); b=$(tmp)
    gen "$a" synth 0.25 sine 1900/3000 fade q 0.03 0.25 0.02
    gen "$b" synth 0.45 sine 3000/2300 fade q 0.01 0.45 0.2
    sox -V1 -R "$a" "$b" "${F[@]}" "$1"
}

whoosh() { # whoosh OUT SECONDS
    gen "$1" synth "$2" whitenoise band 1300 900 lowpass 4000 fade t "$(awk "BEGIN{print $2*0.6}")" "$2" "$(awk "BEGIN{print $2*0.4}")"
}

thud() { # thud OUT
    local a b
    a=$(tmp); b=$(tmp)
    gen "$a" synth 0.14 sine 130:70 fade l 0 0.14 0.13
    gen "$b" synth 0.07 brownnoise lowpass 700 fade l 0 0.07 0.07
    mix "$1" "$a" "$b"
}

bell() { # bell OUT FREQ LENGTH: a bright struck bell
    local a b c
    a=$(tmp); b=$(tmp); c=$(tmp)
    gen "$a" synth "$3" sine "$2" fade l 0 "$3" "$3"
    gen "$b" synth "$3" sine "$(awk "BEGIN{print $2*2.76}")" fade l 0 "$3" "$3" gain -9
    gen "$c" synth "$3" sine "$(awk "BEGIN{print $2*5.4}")" fade l 0 "$(awk "BEGIN{print $3*0.5}")" "$(awk "BEGIN{print $3*0.5}")" gain -15
    mix "$1" "$a" "$b" "$c"
}

note() { # note OUT TYPE SEMITONES_FROM_A4 LENGTH: a soft note with a short attack
    gen "$1" synth "$4" "$2" "%$3" fade q 0.01 "$4" "$(awk "BEGIN{print $4*0.6}")"
}

say() { # say OUT VOICE TEXT...: espeak-ng speech
    local out=$1 voice=$2; shift 2
    espeak-ng -v "$voice" -s 165 -p 55 -a 180 -w "$out" "$*"
}

# ---------------------------------------------------------------- sound effects

fx_hit_ball() {
    local k l out
    k=$(tmp); l=$(tmp); out=$(tmp)
    knock "$k" 1150 0.11
    gen "$l" synth 0.08 sine 260 fade l 0 0.08 0.08 gain -4
    mix "$out" "$k" "$l"
    finish "$out" hit_ball sounds lowpass 6000
}

fx_ball_pitch() {
    local out; out=$(tmp)
    thud "$out"
    finish "$out" ball_pitch sounds
}

fx_bat_swipe() {
    local out; out=$(tmp)
    whoosh "$out" 0.32
    finish "$out" bat_swipe sounds
}

fx_bowler() {
    # Quickening footsteps of the run-up, then the whoosh of the arm coming over.
    local parts=() t f w
    for t in 0 0.34 0.62 0.86 1.06; do
        f=$(tmp); thud "$f"
        parts+=("$(gain -4 "$(at "$t" "$f")")")
    done
    w=$(tmp); whoosh "$w" 0.3
    parts+=("$(at 1.2 "$w")")
    local out; out=$(tmp)
    mix "$out" "${parts[@]}"
    finish "$out" bowler sounds
}

fx_button_clicked() {
    local a b out
    a=$(tmp); b=$(tmp); out=$(tmp)
    gen "$a" synth 0.035 sine 1900 fade l 0 0.035 0.034
    gen "$b" synth 0.006 whitenoise highpass 3000 gain -6
    mix "$out" "$a" "$b"
    finish "$out" button_clicked sounds
}

fx_check_point() {
    local a b out
    a=$(tmp); b=$(tmp); out=$(tmp)
    bell "$a" 1318.5 0.35
    bell "$b" 1760 0.5
    mix "$out" "$a" "$(at 0.11 "$b")"
    finish "$out" check_point sounds
}

fx_coins() {
    local parts=() f freq t
    set -- 1975.5:0 2637:0.07 3136:0.13 2637:0.21 3951:0.27
    for pair in "$@"; do
        freq=${pair%%:*}; t=${pair##*:}
        f=$(tmp); bell "$f" "$freq" 0.45
        parts+=("$(at "$t" "$f")")
    done
    local out; out=$(tmp)
    mix "$out" "${parts[@]}"
    finish "$out" coins sounds
}

fx_cheerleader() {
    # A pom-pom drum groove with a high "woo-hoo" over it.
    local parts=() beat k s t v
    k=$(tmp); gen "$k" synth 0.18 sine 110:50 fade l 0 0.18 0.17
    s=$(tmp); gen "$s" synth 0.12 whitenoise band 1800 1400 fade l 0 0.12 0.11
    beat=0.215
    for i in 0 1 2 3 4 5 6 7; do
        t=$(awk "BEGIN{print $i*$beat*2}")
        if (( i % 2 == 0 )); then parts+=("$(at "$t" "$k")"); else parts+=("$(at "$t" "$s")"); fi
        parts+=("$(gain -6 "$(at "$(awk "BEGIN{print $t+$beat}")" "$s")")")
    done
    v=$(tmp); espeak-ng -v en+f3 -s 150 -p 90 -a 200 -w "$v" "Woo hoo! Go go go!"
    parts+=("$(at 0.3 "$v")")
    local out; out=$(tmp)
    mix "$out" "${parts[@]}"
    finish "$out" cheerleader sounds
}

fx_crowd_clapping() {
    local c r out
    c=$(tmp); r=$(tmp); out=$(tmp)
    claps "$c" 70 3000
    roar "$r" 3.2 0.2 1.2
    mix "$out" "$c" "$(gain -10 "$r")"
    finish "$out" crowd_clapping sounds fade t 0 3.2 0.8
}

fx_crowd_out1() {
    # The rising "ooh" of a crowd as the ball flies.
    local r
    r=$(tmp)
    roar "$r" 2.6 1.3 1.0
    finish "$r" crowd_out1 sounds
}

fx_crowd_out2() {
    local r c out
    r=$(tmp); c=$(tmp); out=$(tmp)
    roar "$r" 3.0 0.15 1.4
    claps "$c" 45 2600
    mix "$out" "$r" "$(gain -4 "$c")"
    finish "$out" crowd_out2 sounds
}

fx_crowd_six() {
    local r c w1 w2 out
    r=$(tmp); c=$(tmp); w1=$(tmp); w2=$(tmp); out=$(tmp)
    roar "$r" 3.6 0.1 1.6
    claps "$c" 60 3200
    whistle "$w1"; whistle "$w2"
    mix "$out" "$r" "$(gain -3 "$c")" "$(gain -12 "$(at 0.4 "$w1")")" "$(gain -14 "$(at 1.5 "$w2")")"
    finish "$out" crowd_six sounds
}

sting() { # sting OUT SEMITONES...: quick rising bright notes
    local out=$1 parts=() t=0 f s
    shift
    for s in "$@"; do
        f=$(tmp); note "$f" triangle "$s" 0.3
        parts+=("$(at "$t" "$f")")
        t=$(awk "BEGIN{print $t+0.07}")
    done
    mix "$out" "${parts[@]}"
}

fx_good() {
    local v s out
    v=$(tmp); s=$(tmp); out=$(tmp)
    say "$v" en "Good!"
    sting "$s" 3 7
    mix "$out" "$(gain -8 "$s")" "$(at 0.05 "$v")"
    finish "$out" good sounds
}

fx_perfect() {
    local v s out
    v=$(tmp); s=$(tmp); out=$(tmp)
    espeak-ng -v en -s 150 -p 70 -a 200 -w "$v" "Perfect!"
    sting "$s" 3 7 10 15
    mix "$out" "$(gain -7 "$s")" "$(at 0.1 "$v")"
    finish "$out" perfect sounds
}

fx_leaderboard_completed() {
    local parts=() f t=0 s
    for s in 3 7 10; do
        f=$(tmp); note "$f" triangle "$s" 0.2
        parts+=("$(at "$t" "$f")"); t=$(awk "BEGIN{print $t+0.12}")
    done
    for s in 3 7 10 15; do
        f=$(tmp); gen "$f" synth 1.0 triangle "%$s" fade q 0.01 1.0 0.7
        parts+=("$(gain -4 "$(at 0.36 "$f")")")
    done
    local out; out=$(tmp)
    mix "$out" "${parts[@]}"
    finish "$out" leaderboard_completed sounds
}

fx_missed_shot() {
    local a b c out
    a=$(tmp); b=$(tmp); c=$(tmp); out=$(tmp)
    gen "$a" synth 0.22 triangle %-2 fade q 0.01 0.22 0.05
    gen "$b" synth 0.22 triangle %-3 fade q 0.01 0.22 0.05
    gen "$c" synth 0.55 triangle %-4:%-6 fade q 0.01 0.55 0.3
    sox -V1 -R "$a" "$b" "$c" "${F[@]}" "$out"
    finish "$out" missed_shot sounds lowpass 2500
}

fx_opponent_selection() {
    local out; out=$(tmp)
    gen "$out" synth 0.07 sine 1200:1700 fade q 0.003 0.07 0.04
    finish "$out" opponent_selection sounds
}

fx_wicket_break() {
    # Stumps knocked back, then the bails clattering down.
    local parts=() f pair
    for pair in 620:0 540:0.018 700:0.04; do
        f=$(tmp); knock "$f" "${pair%%:*}" 0.13
        parts+=("$(at "${pair##*:}" "$f")")
    done
    for pair in 1900:0.12 2300:0.2 1700:0.31 2100:0.38 2500:0.44; do
        f=$(tmp); knock "$f" "${pair%%:*}" 0.05
        parts+=("$(gain -6 "$(at "${pair##*:}" "$f")")")
    done
    local out; out=$(tmp)
    mix "$out" "${parts[@]}"
    finish "$out" wicket_break sounds
}

# ---------------------------------------------------------------- music

# main_menu: eight bars at 120 bpm (16 s) of C G Am F C G F G, pad + bass +
# plucked arpeggio + soft kit. Ends on G so it falls back into C at the loop.
music_main_menu() {
    local bars=() chord root third fifth
    local eighth=0.25
    local hat kick
    hat=$(tmp); gen "$hat" synth 0.03 whitenoise highpass 7000 fade l 0 0.03 0.03 pad 0 0.22
    kick=$(tmp); gen "$kick" synth 0.16 sine 90:45 fade l 0 0.16 0.15 pad 0 0.34
    local drums; drums=$(tmp)
    sox -V1 -R "$kick" "$hat" "$hat" "$kick" "$hat" "$hat" "${F[@]}" "$drums"
    for chord in "-9 -5 -2" "-2 2 5" "0 3 7" "-4 0 3" "-9 -5 -2" "-2 2 5" "-4 0 3" "-2 2 5"; do
        read -r root third fifth <<<"$chord"
        local pad=() arp=() bass=() f s
        for s in "$root" "$third" "$fifth"; do
            f=$(tmp); gen "$f" synth 2 sine "%$((s - 12))" fade q 0.15 2 0.4
            pad+=("$f")
        done
        for s in "$root" "$third" "$fifth" "$((root + 12))" "$fifth" "$third" "$fifth" "$((third + 12))"; do
            f=$(tmp); gen "$f" synth $eighth pluck "%$((s + 12))" fade l 0 $eighth 0.2
            arp+=("$f")
        done
        for s in 1 2 3 4; do
            f=$(tmp); gen "$f" synth 0.5 triangle "%$((root - 24))" fade q 0.01 0.5 0.25
            bass+=("$f")
        done
        local p a b bar
        p=$(tmp); a=$(tmp); b=$(tmp); bar=$(tmp)
        mix "$p" "${pad[@]}"
        sox -V1 -R "${arp[@]}" "${F[@]}" "$a"
        sox -V1 -R "${bass[@]}" "${F[@]}" "$b"
        mix "$bar" "$(gain -9 "$p")" "$(gain -2 "$a")" "$(gain -5 "$b")" "$(gain -13 "$drums")"
        bars+=("$bar")
    done
    local out; out=$(tmp)
    sox -V1 -R "${bars[@]}" "${F[@]}" "$out"
    finish "$out" main_menu music
}

# crowd: a 10 s stadium bed that loops without a seam (the swell is two whole
# tremolo cycles long; the noise has no start or end to hear).
music_crowd() {
    local a b c out
    a=$(tmp); b=$(tmp); c=$(tmp); out=$(tmp)
    gen "$a" synth 10 pinknoise highpass 200 lowpass 1800 tremolo 0.2 35
    gen "$b" synth 10 brownnoise band 500 350 tremolo 0.3 25
    claps "$c" 24 10000
    mix "$out" "$a" "$(gain -2 "$b")" "$(gain -10 "$c")"
    finish "$out" crowd music
}

# ---------------------------------------------------------------- commentary

# Each line: id|English phrases|Hindi phrases, phrases separated by ";".
# A line is spoken as its phrases back to back, one clip per phrase.
COMMENTARY=(
    "start_match|Here we go then.;The bowler is ready, and the batsman takes guard.|मैच शुरू हो चुका है।;गेंदबाज़ तैयार है, और बल्लेबाज़ भी तैयार है।"
    "shot_six1|That is huge!;It's gone all the way for six!|क्या शॉट है!;गेंद सीधे स्टेडियम के बाहर, छक्का!"
    "shot_six2|Oh, he has picked that up beautifully,;and it sails over the rope!|बेहतरीन टाइमिंग!;गेंद सीमा रेखा के पार, शानदार छक्का!"
    "shot_six3|Massive hit!;Into the crowd for a maximum!|ज़बरदस्त प्रहार!;गेंद दर्शकों के बीच, पूरे छह रन!"
    "shot_four1|Beautiful shot,;and that races away to the boundary for four.|खूबसूरत शॉट,;गेंद तेज़ी से सीमा रेखा के पार, चौका!"
    "shot_four2|Cracking drive!;Nobody is stopping that, four runs.|शानदार ड्राइव!;इसे कोई नहीं रोक सकता, चार रन।"
    "shot_four3|He finds the gap perfectly,;and that's four more to the total.|गैप ढूंढ लिया,;और स्कोर में चार रन और जुड़ गए।"
    "simpleshot1|Nicely played, pushed into the gap for a run.|अच्छा खेला, गेंद को गैप में धकेलकर एक रन।"
    "missed_ball1|Beaten! That was close.|बीट हो गए! बाल बाल बचे।"
    "missed_ball2|Swing and a miss,;the ball goes past the bat.|बल्ला घुमाया,;पर गेंद निकल गई।"
    "missed_ball3|Oh, he has played and missed.|अरे, शॉट खेला पर गेंद बल्ले को छू भी नहीं पाई।"
    "missed_ball4|Nothing doing there,;too good from the bowler.|कुछ नहीं हो पाया,;गेंदबाज़ की बेहतरीन गेंद।"
    "fielding1|Good fielding, he stops it cleanly.|शानदार फील्डिंग, गेंद को साफ़ रोक लिया।"
    "fielding2|Swooped on by the fielder,;no easy runs here.|फील्डर ने झपटकर गेंद रोकी,;यहाँ आसान रन नहीं मिलेंगे।"
    "fake_fielding|Oh, the fielder gets a hand to it!|अरे, फील्डर ने गेंद पर हाथ लगा दिया!"
    "wicket_out1|Bowled him!;The stumps are shattered, he's out!|बोल्ड!;स्टंप्स बिखर गए, बल्लेबाज़ आउट!"
)

# Writes the clips of one line and echoes its JSON entry.
commentary_line() {
    local id en_text hi_text en=() hi=() phrase
    IFS='|' read -r id en_text hi_text <<<"$1"
    IFS=';' read -r -a en <<<"$en_text"
    IFS=';' read -r -a hi <<<"$hi_text"
    local json="  \"$id\": {" lang sep=""
    for lang in en hi; do
        local -n list=$lang
        local k=0 items="" raw
        for phrase in "${list[@]}"; do
            k=$((k + 1))
            raw=$(tmp)
            espeak-ng -v "$lang" -s 160 -p 50 -a 180 -w "$raw" "$phrase"
            sox -V1 -R "$raw" -r $RATE -c 1 -C $VOICE_QUALITY "$here/commentary/$lang/${id}_$k.ogg" \
                highpass 110 reverb 12 40 60 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0 0.05 norm -2
            [ -n "$items" ] && items+=", "
            items+="{\"clip\": \"commentary/$lang/${id}_$k\", \"text\": \"$phrase\"}"
        done
        json+="$sep\"$lang\": [$items]"
        sep=", "
    done
    echo "$json}"
}

# ---------------------------------------------------------------- run

rm -f "$here"/sounds/*.ogg "$here"/music/*.ogg "$here"/commentary/en/*.ogg "$here"/commentary/hi/*.ogg

for fx in hit_ball ball_pitch bat_swipe bowler button_clicked check_point coins cheerleader \
          crowd_clapping crowd_out1 crowd_out2 crowd_six good perfect leaderboard_completed \
          missed_shot opponent_selection wicket_break; do
    "fx_$fx"
done
music_main_menu
music_crowd

{
    echo "{"
    total=${#COMMENTARY[@]}
    for ((i = 0; i < total; i++)); do
        line=$(commentary_line "${COMMENTARY[$i]}")
        if (( i + 1 < total )); then echo "$line,"; else echo "$line"; fi
    done
    echo "}"
} >"$work/index.json"
mv "$work/index.json" "$here/commentary/index.json"

du -sh "$here" | sed 's/^/assets: /'
