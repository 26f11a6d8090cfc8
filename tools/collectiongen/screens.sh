#!/usr/bin/env bash
# Renders the collection's screens headless from a fresh install at 16:9 and 20:9 into
# docs/screenshots/collection/: the hero list, the shop's three categories, the detail panel of a
# hero bought with ads, the pet panel and the home screen. Usage: screens.sh [path/to/stickrun]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${1:-$root/build/asan/stickrun}"
out="$root/docs/screenshots/collection"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
C=/GameController/Canvas
home="150 click $C/Controller/BtnPause
160 click $C/PausePanel/Panel/BtnGiveUp"
declare -A steps=(
  [home]="$home
end 560"
  [heroes]="$home
360 click $C/Menu/BtnHeroes
end 640"
  [shop_skins]="$home
360 click $C/Menu/BtnShop
end 640"
  [shop_weapons]="$home
360 click $C/Menu/BtnShop
440 click $C/ShopPanel/Categories/BtnWeapons
end 640"
  [shop_pets]="$home
360 click $C/Menu/BtnShop
440 click $C/ShopPanel/Categories/BtnPets
end 640"
  [detail]="$home
360 click $C/Menu/BtnShop
440 click $C/ShopPanel/Panels/SkinShop/Tabs/TabAds
460 click $C/ShopPanel/Panels/SkinShop/Grid/Tile2
480 click $C/ShopPanel/Panels/SkinShop/Detail/BtnBuyAds
end 640"
  [pets]="$home
360 click $C/Menu/BtnPets
440 click $C/PetPanel/BtnNext
end 640"
)
for name in "${!steps[@]}"; do
  printf '%s\n' "${steps[$name]}" >"$work/$name.replay"
  for geo in 1920x1080:16x9 2400x1080:20x9; do
    size="${geo%%:*}"
    tag="${geo##*:}"
    rm -rf "$work/data"
    "$bin" --headless --ads auto --assets "$root/assets" --data-dir "$work/data" --replay "$work/$name.replay" \
      --geometry "$size" --screenshot "$out/${name}_$tag.png" >/dev/null 2>"$work/err.txt" ||
      { cat "$work/err.txt"; exit 1; }
  done
done
ls "$out"
