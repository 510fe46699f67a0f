# The Courses tab with the first course on its card, the course editor on that course
# and the tee editor on its first tee (sourced by scripts/screenshots.sh).
drive tab 2
shot "courses-tab"
drive command 114
shot "courses-course-editor"
drive click 1029
shot "courses-tee-editor"
drive escape
drive escape
