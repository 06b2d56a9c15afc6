"""Suggests e-mail addresses and popular names while the customer types."""

from sandbox import Response, Service, route

MAIL_DOMAINS = ("example.com", "example.org", "mail.example", "pochta.example")

# None stands for a name that either gender may bear.
NAMES = {
    "surname": {
        "male": ("Иванов", "Иванченков", "Кузнецов", "Петров", "Смирнов", "Соколов"),
        "female": ("Иванова", "Иванченкова", "Кузнецова", "Петрова", "Смирнова", "Соколова"),
        None: ("Иваненко", "Ким"),
    },
    "name": {
        "male": ("Александр", "Алексей", "Андрей", "Иван", "Игорь", "Михаил", "Пётр", "Сергей"),
        "female": ("Александра", "Анастасия", "Анна", "Елена", "Ирина", "Мария", "Ольга"),
        None: ("Саша",),
    },
    "patronymic": {
        "male": ("Александрович", "Андреевич", "Иванович", "Петрович", "Сергеевич"),
        "female": ("Александровна", "Андреевна", "Ивановна", "Петровна", "Сергеевна"),
    },
}


class Suggestions(Service):
    name = "suggestions"

    @route("GET", "/v1/get_mail_domain")
    def mail_domains(self, request):
        query = request.query()
        query.only("prefix", "suggest")
        query.one_of("suggest", "true")
        mailbox, _, typed_domain = query.text("prefix", r"(?s).+").partition("@")
        domains = [domain for domain in MAIL_DOMAINS if domain.startswith(typed_domain.lower())]
        return Response.json({"payload": [f"{mailbox}@{domain}" for domain in domains]})

    @route("GET", "/v1/get_popular_names")
    def popular_names(self, request):
        query = request.query()
        query.only("name", "type", "gender")
        typed = query.text("name", r"(?s).+").lower()
        wanted = query.one_of("gender", "female", "male", optional=True)
        payload = [
            {"value": value, "gender": gender}
            for gender, values in NAMES[query.one_of("type", *NAMES)].items()
            if wanted is None or gender in (wanted, None)
            for value in values
            if value.lower().startswith(typed)
        ]
        return Response.json({"payload": sorted(payload, key=lambda item: item["value"])})
