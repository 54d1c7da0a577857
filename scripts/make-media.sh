#!/usr/bin/env bash
# Generates the media and pictures that the bundled server plays and shows:
# live-style MPEG-TS, HLS segments, MKV/MP4 movies and episodes (two audio
# tracks and a subtitle track), posters, backdrops, channel logos and cast
# photos, all drawn here. Idempotent: returns at once when OUTDIR already
# holds a complete set of this version. Usage: scripts/make-media.sh OUTDIR
set -euo pipefail
out="${1:?usage: make-media.sh OUTDIR}"
version=3
stamp="$out/.complete-v$version"
[ -f "$stamp" ] && exit 0

for tool in ffmpeg convert flock; do
  command -v "$tool" >/dev/null || { echo "make-media.sh: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
mkdir -p "$out"
# Several test programs may ask at once: one generates, the others wait.
exec 9>"$out/.lock"
flock 9
[ -f "$stamp" ] && exit 0

work="$(mktemp -d "$out/.work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
font=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
[ -f "$font" ] || font=""
ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# Burnt-in label and running clock, so a picture shows what plays and where.
label() {
  if [ -n "$font" ]; then
    printf "drawtext=fontfile=%s:text='%s %%{pts\\\\:hms}':x=20:y=h-60:fontsize=28:fontcolor=white:box=1:boxcolor=black@0.6" "$font" "$1"
  else
    printf "null"
  fi
}

# Subtitles: one cue every two seconds.
subs() {
  local seconds=$1 prefix=$2 i=0 t
  while [ $((i * 2)) -lt "$seconds" ]; do
    t=$((i * 2))
    printf '%d\n00:%02d:%02d,000 --> 00:%02d:%02d,800\n%s %d\n\n' $((i + 1)) $((t / 60)) $((t % 60)) $((t / 60)) $((t % 60)) "$prefix" $((i + 1))
    i=$((i + 1))
  done
}

video() {  # video <seconds> <pattern> <label>
  echo "-f lavfi -i $2=size=640x360:rate=25:duration=$1"
}

# Live: 10 s loops with a key frame every second, looped by the server. One
# audio frame per PES lets the server find the exact end of the audio, so
# that its loops continue the time stamps without a gap or an overlap.
live() {  # live <name> <pattern> <tone>
  ff $(video 10 "$2" LIVE) -f lavfi -i "sine=frequency=$3:sample_rate=48000:duration=10" \
    -vf "$(label "$1")" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -keyint_min 25 -sc_threshold 0 \
    -b:v 500k -c:a aac -b:a 64k -ac 2 -pes_payload_size 0 -f mpegts "$work/$1.ts"
}
# Each ffmpeg run spends most of its time starting up: run them side by side.
live live-a testsrc2 440 &
live live-b smptebars 523 &

# HLS: five 2-second segments served as a sliding live window (re-timed per pass).
mkdir -p "$work/hls"
ff $(video 10 testsrc2 HLS) -f lavfi -i "sine=frequency=392:sample_rate=48000:duration=10" \
  -vf "$(label HLS)" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 -keyint_min 50 -sc_threshold 0 \
  -b:v 500k -c:a aac -b:a 64k -ac 2 -pes_payload_size 0 -f hls -hls_time 2 -hls_list_size 0 \
  -hls_segment_filename "$work/hls/seg%d.ts" "$work/hls/index.m3u8" &
wait

# Movies and episodes: two audio tracks (English, German) and one subtitle track.
vod() {  # vod <name> <seconds> <container> <subtitle codec>
  subs "$2" "Line" > "$work/$1.srt"
  ff $(video "$2" testsrc2 MOVIE) \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$2" \
    -f lavfi -i "sine=frequency=660:sample_rate=48000:duration=$2" \
    -i "$work/$1.srt" \
    -map 0:v -map 1:a -map 2:a -map 3:s -vf "$(label "${1^^}")" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 -b:v 400k -c:a aac -b:a 64k -ac 2 -c:s "$4" \
    -metadata:s:a:0 language=eng -metadata:s:a:0 title=English \
    -metadata:s:a:1 language=deu -metadata:s:a:1 title=Deutsch \
    -metadata:s:s:0 language=eng -metadata:s:s:0 title=English \
    "$work/$1.$3"
  rm -f "$work/$1.srt"
}
vod movie 30 mkv srt &
vod episode 20 mkv srt &
# Long enough to leave with a resume position (more than 10 s in, 30 s left).
vod movie-long 100 mkv srt &
vod movie 30 mp4 mov_text &
wait

# Pictures: 8 of each kind, picked by the server from a hash of the name.
# One convert run draws them all (each run costs a start-up).
mkdir -p "$work/images"
colours=("#1e3a8a" "#7c2d12" "#065f46" "#581c87" "#9d174d" "#854d0e" "#155e75" "#3f3f46")
accents=("#60a5fa" "#fb923c" "#34d399" "#c084fc" "#f472b6" "#facc15" "#22d3ee" "#a1a1aa")
args=(-respect-parentheses)
textargs() {  # textargs <pointsize> <words>
  if [ -n "$font" ]; then
    args+=(-font "$font" -pointsize "$1" -fill white -gravity center -annotate +0+0 "$2")
  fi
}
for i in $(seq 0 7); do
  c=${colours[$i]} a=${accents[$i]} img="$work/images"
  args+=(\( -size 300x450 "gradient:$a-$c")
  textargs 44 "N$i"
  args+=(-write "$img/poster-$i.jpg" +delete \))
  args+=(\( -size 960x540 "gradient:$c-$a" -fill "#ffffff22" -draw "circle 700,200 700,40"
    -write "$img/backdrop-$i.jpg" +delete \))
  args+=(\( -size 480x270 "gradient:$c-#000000" -fill "$a" -draw "rectangle 0,230 480,270"
    -write "$img/episode-$i.jpg" +delete \))
  args+=(\( -size 256x256 xc:none -fill "$c" -draw "roundrectangle 16,16 240,240 40,40")
  textargs 110 "$((i + 1))"
  args+=(-write "$img/logo-$i.png" +delete \))
  args+=(\( -size 220x330 "xc:$c" -fill "$a" -draw "circle 110,125 110,65" -draw "ellipse 110,330 90,120 180,360"
    -write "$img/face-$i.jpg" +delete \))
done
convert "${args[@]}" -size 1x1 xc:none null:

mv -f "$work"/*.ts "$work"/*.mkv "$work"/*.mp4 "$out"/
rm -rf "$out/hls" "$out/images"
mv "$work/hls" "$work/images" "$out"/
touch "$stamp"
