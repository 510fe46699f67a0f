# The help window on its contents (last of the areas: it stays open over the program
# until the program closes). Under Wine without its Gecko engine the page pane stays
# blank; scripts/help-pictures.sh renders the pages themselves.
drive command 127
sleep 4
shot "help-contents"
