# Sourced by the start-up measurements. make_player_folder CLI FOLDER: fills FOLDER as a player's
# data folder, made by the text front-end: the settings file, the users file with one user, the
# default map and the window's placement in "mrvd.ini"; fails unless every file is there.
make_player_folder() {
    local cli=$1 folder=$2
    mkdir -p "$folder"
    printf '%s\n' "settings save" "users press add" "dialog yes Первый 1234" "users press exit" \
        "map generate" "map apply" "map default" "quit" |
        "$cli" --data-dir "$folder" --seed 3 >/dev/null
    rm -f "$folder/mrvd.log"
    printf '[MainForm]\r\nLeft=100\r\nTop=80\r\n' >"$folder/mrvd.ini"
    for file in mrvd.cfg mrvd.gms mrvd_def.map; do
        [ -s "$folder/$file" ] || { echo "could not make $file" >&2; return 1; }
    done
}
